/*
 * Follows the EditorScale preference through the settings file that instances share. An instance
 * reads the file when a preference is first used, keeps its own values from then on and writes on
 * a change, so the order in which instances are made and used decides what each one sees.
 */
#include "tests/support/Presets.h"
#include "tests/support/Track.h"

using namespace support;

TEST (Preferences, AreWrittenAtOnceAndReadByLaterInstances)
{
    Track first, second;
    EXPECT_EQ (first.plugin.preferenceManager.getPreference ("EditorScale", 1.0), 1.0);

    first.plugin.preferenceManager.setPreference ("EditorScale", 1.4);
    withDecimalComma ([&] { second.plugin.preferenceManager.setPreference ("EditorScale", (double) 1.2f); });

    EXPECT_TRUE (home()
                     .getChildFile (kSettingsPath)
                     .loadFileAsString()
                     .contains (R"(<VALUE name="EditorScale" val="1.20000004768371)"));
    // The file holds 1.2 by now, but the first instance still goes by its own value.
    EXPECT_EQ (first.plugin.preferenceManager.getPreference ("EditorScale", 1.0), 1.4);
    // The text has 15 digits, so the value is compared as a float and not as the exact double.
    EXPECT_EQ ((float) Track().plugin.preferenceManager.getPreference ("EditorScale", 1.0), 1.2f);
    EXPECT_EQ (Track().plugin.preferenceManager.getPreference ("editorscale", 1.0), 1.0);
}

TEST (Preferences, AnUnreadableFileGivesTheDefaultAndIsLeftUntouched)
{
    const auto file = writeFile (kSettingsPath, "not a properties file");

    {
        Track track;
        track.plugin.preferenceManager.setPreference ("EditorScale", 1.4);
        // Even the value just set is not returned while the file can't be read.
        EXPECT_EQ (track.plugin.preferenceManager.getPreference ("EditorScale", 1.0), 1.0);
    }

    EXPECT_EQ (file.loadFileAsString(), "not a properties file");
}

TEST (Preferences, AFailedWriteKeepsTheOldFileAndIsTriedAgainWhenTheInstanceGoes)
{
    writeFile (kSettingsPath, settingsWith ("EditorScale", "1.6"));

    {
        Track track;
        withFullDisk ([&] { track.plugin.preferenceManager.setPreference ("EditorScale", 1.4); });
        EXPECT_EQ (Track().plugin.preferenceManager.getPreference ("EditorScale", 1.0), 1.6);
    }

    // The first instance's end has written the 1.4 that the full disk refused.
    EXPECT_EQ (Track().plugin.preferenceManager.getPreference ("EditorScale", 1.0), 1.4);
}

TEST (Preferences, AnInstanceWithoutAnEditorTouchesNoFile)
{
    {
        Track track;
        track.start();
        track.play (noise (100), { { 0, 60, 127 } });
        track.host.setState (track.host.getState());
    }

    EXPECT_EQ (home().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);

    // Nor has it read the file: one that appears later is still found.
    Track track;
    writeFile (kSettingsPath, settingsWith ("EditorScale", "1.6"));
    EXPECT_EQ (track.plugin.preferenceManager.getPreference ("EditorScale", 1.0), 1.6);
}
