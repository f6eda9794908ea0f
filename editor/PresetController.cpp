/*
 * Links the preset bar to the preset manager in both directions. A button press either steps the
 * manager to a neighbouring preset or opens a file dialog, whose answer comes back later through
 * one of the two callbacks made in the constructor. The name on the bar is refreshed by the
 * manager's change message, not by the click handlers, so a preset change from elsewhere can show
 * up the same way.
 */
#include "editor/PresetController.h"

#include "core/Platform.h"
#include "core/Vantorell_Constants.h"

namespace vantorell
{

namespace
{

/** Without the extension, a saved preset would never be listed. */
juce::File withPresetExtension (const juce::File& file)
{
    // The constant doubles as the dialog's file filter, so its leading asterisk has to go: a
    // pattern like *.abc becomes .abc.
    const auto extension = kPresetExtension.trimCharactersAtStart ("*");

    if (platform::kSaveDialogAddsExtension || file.getFileName().endsWith (extension))
        return file;

    // Appending keeps dots that belong to the name. Replacing the extension would turn "Bass 1.2"
    // into "Bass 1" plus the extension.
    return file.getFullPathName() + extension;
}

} // namespace

PresetController::PresetController (juce::Component& parent, PresetManager& presetManagerToUse, int width)
    : presetManager (presetManagerToUse)
{
    // In a layout 976 wide the name spans 378 to 598, which puts the previous, next and save
    // buttons at 355, 601 and 621.
    const juce::Rectangle<int> name { (int) (width * 0.5 - 110), 17, 220, 28 };
    presetNameButton.setBounds (name);
    presetNameButton.setText (presetManager.getCurrentPresetName());
    parent.addAndMakeVisible (presetNameButton);

    const auto add = [&] (Vantorell_ShapeButton& button, int x, Vantorell_ShapeButton::Shape shape) {
        button.addTo (parent, { x, 21 }, shape, Colours::white, Colours::grey, *this);
    };

    add (previousButton, name.getX() - 23, Vantorell_ShapeButton::chevronLeft);
    add (nextButton, name.getRight() + 3, Vantorell_ShapeButton::chevronRight);
    add (saveButton, name.getRight() + 23, Vantorell_ShapeButton::plus);

    presetManager.addChangeListener (this);
    presetNameButton.addMouseListener (this, false);

    loadPresetCallback = [this] (const juce::FileChooser& chooser)
    {
        // A cancelled dialog yields an empty File, which must not reach the manager.
        if (const auto file = chooser.getResult(); file != juce::File())
            presetManager.loadPreset (file);
    };

    savePresetCallback = [this] (const juce::FileChooser& chooser)
    {
        if (const auto file = chooser.getResult(); file != juce::File())
            presetManager.savePreset (withPresetExtension (file));
    };
}

PresetController::~PresetController()
{
    // The manager is held by reference and can outlive this bar, so it must drop its pointer to it
    // here.
    presetManager.removeChangeListener (this);
    presetNameButton.removeMouseListener (this);
    presetManager.closeWarnings();
}

void PresetController::openLoadPresetDialog (bool startAtCurrentPreset)
{
    const auto start = startAtCurrentPreset ? presetManager.getCurrentPresetFile() : juce::File (kProductPresetPath);
    openDialog ("Load Preset", start, juce::FileBrowserComponent::openMode, loadPresetCallback);
}

void PresetController::openSavePresetDialog()
{
    // An edited factory preset is offered a place among the user's.
    const juce::String separator = juce::File::getSeparatorString();
    // The separators on both sides limit the swap to a whole folder name: /Factory/Bass becomes
    // /User/Bass, while /Factory Extras/Bass stays as it is.
    const auto start = presetManager.getCurrentPresetFile().getFullPathName().replace (
        separator + "Factory" + separator, separator + "User" + separator);

    openDialog ("Save Preset", start, juce::FileBrowserComponent::saveMode, savePresetCallback);
}

void PresetController::openDialog (const juce::String& title,
                                   const juce::File& start,
                                   int mode,
                                   const DialogCallback& callback)
{
    // The chooser has to outlive this call, because launchAsync returns before the user answers.
    // Being the last member, it is also destroyed before the callbacks and the buttons.
    fileChooser = std::make_unique<juce::FileChooser> (title, start, kPresetExtension);
    fileChooser->launchAsync (mode | juce::FileBrowserComponent::canSelectFiles, callback);
}

void PresetController::buttonClicked (juce::Button* button)
{
    if (button == &saveButton)
        openSavePresetDialog();
    else if (button == &previousButton)
        presetManager.loadPreviousPreset();
    else if (button == &nextButton)
        presetManager.loadNextPreset();
}

void PresetController::changeListenerCallback (juce::ChangeBroadcaster*)
{
    presetNameButton.setText (presetManager.getCurrentPresetName());
}

void PresetController::mouseDown (const juce::MouseEvent& event)
{
    // The command key wins if Alt is held too. JUCE maps it to Ctrl on Windows and Linux.
    if (event.mods.isCommandDown())
        platform::reveal (presetManager.getCurrentPresetFile());
    else
        openLoadPresetDialog (! event.mods.isAltDown());
}

} // namespace vantorell
