#pragma once

#include "core/PresetManager.h"
#include "editor/Vantorell_ShapeButton.h"
#include "editor/Vantorell_TextButton.h"

namespace vantorell
{

/** The preset bar: the current preset's name between previous and next buttons, and a save button.

    A click on the name opens the load dialog: at the current preset, or with Alt at the preset root. With the
    command key it shows the current preset in the system's file browser instead.
*/
class PresetController final : public juce::Button::Listener, public juce::ChangeListener, public juce::MouseListener
{
public:
    /** Places the buttons on the parent, centred in a layout of this width. */
    PresetController (juce::Component& parent, PresetManager&, int width);
    ~PresetController() override;

    /** Both return at once. A dialog that is still open closes. */
    void openLoadPresetDialog (bool startAtCurrentPreset);
    void openSavePresetDialog();

    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    using DialogCallback = std::function<void (const juce::FileChooser&)>;

    void openDialog (const juce::String& title, const juce::File& start, int mode, const DialogCallback&);

    PresetManager& presetManager;
    Vantorell_TextButton presetNameButton;
    Vantorell_ShapeButton previousButton, nextButton, saveButton;
    DialogCallback loadPresetCallback, savePresetCallback;
    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetController)
};

} // namespace vantorell
