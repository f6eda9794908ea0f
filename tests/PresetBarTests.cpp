/*
 * Drives the preset bar of an open editor with clicks and checks the shown name, the dialogs and
 * the warning boxes. Clicks go to fixed points, shows waits for the name button to catch up, and
 * answerDialog plays the user in the file dialog that a click opened. Dialogs end through JUCE's
 * message loop, so the tests run it where they need the result and hold it back where they check
 * what happens without it.
 */
#include "editor/Vantorell_TextButton.h"
#include "tests/support/OpenEditor.h"
#include "tests/support/Presets.h"

using namespace vantorell;
using namespace support;

namespace
{

constexpr OpenEditor::Point kPrevious { 365, 31 }, kName { 488, 31 }, kNext { 611, 31 }, kSave { 631, 31 };

// Searches depth first below the parent, which is not tested itself; null if nothing matches.
template <typename Type>
Type* findDescendant (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* found = dynamic_cast<Type*> (child))
            return found;

        if (auto* found = findDescendant<Type> (*child))
            return found;
    }

    return nullptr;
}

struct PresetBar : testing::Test
{
    // The members are initialised before this body, so the track and its editor already exist when
    // the presets arrive.
    PresetBar() { installPresets(); }

    bool shows (const juce::String& name)
    {
        return eventually ([&] { return ui->at<Vantorell_TextButton> (kName).getText() == name; });
    }

    /** Types a name into the open dialog, or cancels it, and returns its title and where it had started. */
    juce::String answerDialog (const juce::String& typedName)
    {
        auto* dialog = juce::Component::getCurrentlyModalComponent();
        auto* browser = dialog != nullptr ? findDescendant<juce::FileBrowserComponent> (*dialog) : nullptr;

        if (browser == nullptr)
            return "no dialog";

        // Read before setFileName replaces it. A save dialog proposes a file, while a load dialog
        // has just its folder.
        const auto start = browser->isSaveMode() ? browser->getSelectedFile (0) : browser->getRoot();
        const auto description =
            dialog->getName() + ": " + start.getRelativePathFrom (home().getChildFile (kPresetRoot));

        browser->setFileName (typedName);
        dialog->exitModalState (typedName.isNotEmpty() ? 1 : 0);
        // JUCE delivers a modal result in a later message, and that may delete the dialog, so the
        // description is complete before this.
        runMessageLoop();
        return description;
    }

    Track track;
    // Declared after the track it uses, so it goes first; a test may also close it early with
    // reset.
    std::optional<OpenEditor> ui { track };
};

} // namespace

TEST_F (PresetBar, StepsThroughTheFactoryPresetsAndFollowsTheHostsState)
{
    EXPECT_TRUE (shows ("Default"));
    writeFile (kPresetRoot + "/Factory/Zebra.tlp", presetWithMix (30));

    ui->click (kNext);
    EXPECT_TRUE (shows ("Zebra"));
    EXPECT_NEAR (track.get (kParameter_DryWetMix), 30, 1e-4);
    const auto state = track.host.getState();

    // From Zebra back over Default to All Twelve, since the factory folder is walked by name.
    ui->click (kPrevious);
    ui->click (kPrevious);
    EXPECT_TRUE (shows ("All Twelve"));

    track.host.setState (state);
    EXPECT_TRUE (shows ("Zebra"));
}

TEST_F (PresetBar, SavesAmongTheUsersPresetsWithTheExtensionAndLoadsThemAgain)
{
    // The dot in v1.2 must not pass for an extension, or .tlp would not be added.
    const auto name = juce::String::fromUTF8 ("Gr\xc3\xbc\xc3\x9f v1.2 + 50%");
    track.set (kParameter_DryWetMix, 25);

    ui->click (kSave);
    EXPECT_EQ (answerDialog (name), "Save Preset: User/Default.tlp");
    EXPECT_TRUE (shows (name));

    track.set (kParameter_DryWetMix, 75);
    ui->click (kSave);
    EXPECT_EQ (answerDialog ("Second.tlp"), "Save Preset: User/" + name + ".tlp");
    EXPECT_TRUE (shows ("Second"));

    ui->click (kName);
    EXPECT_EQ (answerDialog (name + ".tlp"), "Load Preset: User");
    EXPECT_TRUE (shows (name));
    EXPECT_EQ (track.get (kParameter_DryWetMix), 25);
    EXPECT_EQ (track.plugin.presetManager.getPresetList().size(), 2);
}

TEST_F (PresetBar, DrawsNamesInOtherScriptsAsLettersAndNotAsBoxes)
{
    const auto paintedName = [this] (const char* utf8)
    {
        const auto name = juce::String::fromUTF8 (utf8);
        track.plugin.presetManager.setCurrentPresetPath ("/" + name + ".tlp");
        EXPECT_TRUE (shows (name));

        juce::MemoryOutputStream png;
        // The rectangle is centred on kName: 378 + 110 = 488 and 17 + 14 = 31.
        juce::PNGImageFormat().writeImageToStream (ui->getPanel().createComponentSnapshot ({ 378, 17, 220, 28 }), png);
        return png.getMemoryBlock();
    };

    // Two Cyrillic letters, whose boxes would be alike.
    EXPECT_NE (paintedName ("\xd0\x96"), paintedName ("\xd0\xae"));
}

TEST_F (PresetBar, ACancelledOrAbandonedDialogChangesNothing)
{
    track.plugin.presetManager.setCurrentPresetPath (R"(C:\Presets\Far.tlp)");
    const auto before = track.host.getState();

    ui->click (kName, juce::ModifierKeys::altModifier);
    EXPECT_EQ (answerDialog ({}), "Load Preset: .");
    ui->click (kSave);
    EXPECT_EQ (answerDialog ({}), "Save Preset: User/Far.tlp");

    // Neither a dialog nor a warning box may outlive the editor.
    ui->click (kSave);
    track.plugin.presetManager.showAlertForPreset ("Other");
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 2);
    // Both must be gone at once, before a message runs; the loop below then lets late callbacks
    // show themselves in the state.
    ui.reset();
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);

    runMessageLoop();
    EXPECT_EQ (track.host.getState(), before);
}

TEST_F (PresetBar, AWarningGoesWithItsOwnEditorOrInstanceAndNoOther)
{
    Track other;

    // With no message in between, a box that opens on a later one would still be to come.
    for (const auto messagesRun : { true, false })
    {
        ui.emplace (track);
        std::optional<Track> withoutEditor (std::in_place);

        track.plugin.presetManager.showAlertForPreset ("First");
        other.plugin.presetManager.showAlertForPreset ("Stays");
        track.plugin.presetManager.showAlertForPreset ("Second");
        withoutEditor->plugin.presetManager.showAlertForPreset ("Third");

        if (messagesRun)
            runMessageLoop();

        ui.reset();
        withoutEditor.reset();
        runMessageLoop();

        // The one window left is the box of the other instance, which has no editor.
        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 1);
        EXPECT_TRUE (dismissWarnings().contains ("Stays"));
        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
    }
}

TEST_F (PresetBar, TheCommandKeyRevealsTheFolderAndRunsNothingThatAPathNames)
{
    const auto log = home().getChildFile ("log");
    // Logs its own name and first argument, so the log shows which program ran and with what.
    const auto script = "#!/bin/sh\necho \"${0##*/} $1\" >> \"$HOME/log\"\n";
    const auto trap = writeFile ("bin/trap-program", script);
    trap.setExecutePermission (true);
    writeFile ("bin/xdg-open", script).setExecutePermission (true);
    const auto preset = writeFile ("$(trap-program)/Mine.tlp", presetWithMix (1));

    // The first path has a program where its folder should be, and the second has a folder named
    // like a shell substitution. One log line, for the second, is expected from both.
    for (const auto& file : { trap.getChildFile ("Mine.tlp"), preset })
    {
        track.plugin.presetManager.setCurrentPresetPath (file.getFullPathName());
        ui->click (kName, juce::ModifierKeys::commandModifier);
        EXPECT_EQ (answerDialog ({}), "no dialog");
    }

    EXPECT_TRUE (eventually ([&] { return log.loadFileAsString().contains ("xdg-open"); }));
    EXPECT_EQ (log.loadFileAsString(), "xdg-open " + preset.getParentDirectory().getFullPathName() + "\n");
}
