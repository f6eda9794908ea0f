/*
 * Checks how presets and host states store the plug-in's parameters and preset path, and what
 * loading does with good, odd and damaged content. Both routes accept the same XML: loadPreset
 * reads it from a file, and setState from the binary container that stateOf builds. Where a
 * leftover default could hide a value that was never applied, scramble moves the parameters first,
 * and expectSameValues then compares whole instances. Warnings wait until dismissWarnings collects
 * them, so a test that expects silence compares its result with an empty text.
 */
#include "tests/support/Presets.h"
#include "tests/support/Track.h"

#include <thread>

using namespace vantorell;
using namespace support;

namespace
{

const juce::String kDefaultPath = "~/.local/share/Vantorell/Zelvy/Presets/Factory/Default.tlp";

/** Puts a text into the container that hosts keep. */
juce::MemoryBlock stateOf (const std::string& xml, std::optional<int> statedLength = {})
{
    juce::MemoryOutputStream out;
    out << "VC2!";
    // The length leaves out the closing null that the next line writes. A test may state a wrong
    // one.
    out.writeInt (statedLength.value_or ((int) xml.size()));
    out.write (xml.c_str(), xml.size() + 1);
    return out.getMemoryBlock();
}

std::vector<float> valuesOf (const Track& track)
{
    std::vector<float> values;

    for (auto* parameter : track.plugin.getParameters())
        values.push_back (track.get (parameter->getName (100)));

    return values;
}

/** Moves every parameter away from its default. */
void scramble (Track& track)
{
    // The fixed seed makes a failure repeatable. The positions lie between 0.4 and 0.9, clear of
    // both ends of the range.
    juce::Random random (7);

    for (auto* parameter : track.plugin.getParameters())
        parameter->setValueNotifyingHost (0.4f + 0.5f * random.nextFloat());
}

void expectSameValues (const Track& a, const Track& b)
{
    const auto first = valuesOf (a), second = valuesOf (b);

    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_FLOAT_EQ (first[i], second[i]) << "parameter " << i;
}

} // namespace

TEST (HostState, CarriesEveryValueAndThePathStraightAfterAChange)
{
    // The last two names are not UTF-8. JUCE makes characters beyond Unicode of them, up to 0x3fffff.
    for (const auto* name : { "Gr\xc3\xbc\xc3\x9f <&> \"\xe6\x97\xa5\"", "z\xfa\xb5\xb6\xb7", "\xff\xbf\xbf\xbf" })
    {
        const auto path = "/nowhere/" + juce::String (juce::CharPointer_UTF8 (name)) + ".tlp";
        Track source, restored;
        scramble (source);
        source.plugin.presetManager.setCurrentPresetPath (path);

        // No message runs between the change and getState, so the state must hold the parameters'
        // present values and not a copy that is refreshed later.
        restored.host.setState (source.host.getState());
        expectSameValues (restored, source);
        EXPECT_EQ (restored.plugin.presetManager.getCurrentPresetPath(), path);
    }
}

TEST (HostState, IsOneLineOfXmlInTheBinaryContainer)
{
    const auto state = Track().host.getState();
    // The container's header takes 8 bytes, 4 of magic and 4 of length.
    const juce::String text (state.begin() + 8);

    // Building the container again from the text and getting equal bytes proves the stated length
    // and the closing null.
    EXPECT_EQ (state, stateOf (text.toStdString()));
    EXPECT_TRUE (text.startsWith (R"(<?xml version="1.0" encoding="UTF-8"?> <Vantorell presetPath=")" + kDefaultPath
                                  + R"("><Parameters><PARAM id="Dry/Wet Mix" value="100.0"/>)"))
        << text;
}

TEST (HostState, AppliesTheValuesAndThePathEachOnItsOwn)
{
    Track track;
    track.set (kParameter_DryWetMix, 10);

    // There is no Parameters element here, so the mix stays at 10. The preset below brings values,
    // and the path stays.
    track.host.setState (stateOf (R"(<Vantorell presetPath="/a/b.tlp"/>)"));
    EXPECT_EQ (track.get (kParameter_DryWetMix), 10);
    EXPECT_EQ (track.plugin.presetManager.getCurrentPresetPath(), "/a/b.tlp");

    // A stated length beyond the data's end is no reason to refuse it.
    track.host.setState (stateOf (presetWithMix (25), 99999));
    EXPECT_EQ (track.get (kParameter_DryWetMix), 25);
    EXPECT_EQ (track.plugin.presetManager.getCurrentPresetPath(), "/a/b.tlp");
}

TEST (HostState, MayBeSavedAndRestoredWhileAnotherThreadReadsThePath)
{
    Track track;
    std::atomic<bool> done { false };

    std::thread host (
        [&]
        {
            for (int i = 0; i < 200000; ++i)
                track.plugin.presetManager.setCurrentPresetPath (
                    juce::String (i % 2 == 0 ? "/a/even.tlp" : "/a/odd.tlp"));

            // The last path set was the odd one, since 199999 is odd, so these round trips bring
            // back a path that the reader may expect.
            for (int i = 0; i < 200; ++i)
                track.host.setState (track.host.getState());

            done = true;
        });

    const juce::StringArray possible { kDefaultPath, "/a/even.tlp", "/a/odd.tlp" };
    auto allPossible = true;

    while (! done)
        allPossible &= possible.contains (track.plugin.presetManager.getCurrentPresetPath());

    // The thread uses locals of this test by reference, so it must end before they do.
    host.join();
    EXPECT_TRUE (allPossible);
}

TEST (Presets, CarryEveryValueStraightAfterAChange)
{
    const auto file = home().getChildFile ("Mine.tlp");
    Track source, loaded;
    scramble (source);
    source.plugin.presetManager.savePreset (file);
    loaded.plugin.presetManager.loadPreset (file);

    expectSameValues (loaded, source);
    EXPECT_EQ (source.plugin.presetManager.getCurrentPresetPath(), file.getFullPathName());
    EXPECT_EQ (loaded.plugin.presetManager.getCurrentPresetPath(), file.getFullPathName());
    // A file starts with its product and version, which a state's root does without, and its lines
    // end in CR and LF.
    EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                                                     "<Vantorell product=\"Zelvy\" version=\"1.0.0\">\r\n"
                                                     "  <Parameters>\r\n    <PARAM id=\"Dry/Wet Mix\" value=\""));
    EXPECT_EQ (dismissWarnings(), "");
}

TEST (Presets, AndStatesHoldJucesFormOfANumberUnderAnyLocale)
{
    const auto file = home().getChildFile ("Mine.tlp");
    Track track;

    // JUCE changes to an exponent at 0.00001.
    for (const auto mix : { 62.5f, 100.0f, 0.0f, 33.3f, 0.75f, 0.0123f, 2e-5f, 9e-6f, 1e-20f })
    {
        track.set (kParameter_DryWetMix, mix);
        // Taken from the parameter and not from mix, since the way through the normalised range
        // may change the last digits.
        const auto expected =
            R"("Dry/Wet Mix" value=")" + juce::var (track.get (kParameter_DryWetMix)).toString() + '"';
        const auto state = track.host.getState();
        EXPECT_TRUE (juce::String (state.begin() + 8).contains (expected)) << expected;

        withDecimalComma (
            [&]
            {
                EXPECT_TRUE (track.host.getState() == state) << expected;
                track.plugin.presetManager.savePreset (file);
            });

        EXPECT_TRUE (file.loadFileAsString().contains (expected)) << expected;
    }
}

TEST (Presets, HandWrittenOnesLoadWithDefaultsForWhatIsMissingOrNaN)
{
    const std::string xml = R"(<?xml version="1.0" encoding="ISO-8859-1"?> <!-- by hand -->
        <Vantorell version="9.9" product='Zelvy'> <Notes by="me &amp; &#x41;">text<![CDATA[<]]></Notes>
          <PARAMETERS> <?note?> stray text
            <PARAM id = "Zone 03 Type" value="7" />
            <PARAM id="Zone 03 Size D" value="999"/>
            <PARAM id="Zone 03 Amount" value="-inf"/>
            <PARAM id="Zone 04 Amount" value="nan"/>
            <PARAM id="Dry/Wet Mix" value="NaN"/>
            <PARAM id="Zone 05 Amount" value="1e99999999999"/>
            <PARAM id="Zone 06 Amount"/>
            <PARAM id="Gate Time" value="12.5"></PARAM>
            <PARAM id="No such thing" value="1"/>
          </PARAMETERS>
        </Vantorell>)";

    // What is not set here is to end at its default. Size D 999 is limited to 32 and -inf to 2,
    // but nan, a missing value and the overflowing 1e99999999999 give the default, which is 4 for
    // an amount. The upper-case PARAMETERS is accepted as well.
    Track expected;
    expected.set (kParameter_Zone3Type, 7);
    expected.set (kParameter_Zone3SizeD, 32);
    expected.set (kParameter_Zone3Amount, 2);
    expected.set (kParameter_GateTime, 12.5f);

    // Adds an attribute whose name and value hold the byte E9, which is a letter in the declared
    // ISO-8859-1 but broken as UTF-8 here.
    const auto latinFile =
        writeFile ("Latin.tlp", std::string (xml).replace (xml.find ("by="), 3, "\xe9=\"\xe9<a>\" by="));
    const auto utf16File = home().getChildFile ("Wide.tlp");
    // Written as UTF-16 with a byte order mark, which must outweigh the encoding that the XML
    // declares.
    utf16File.replaceWithText (xml, true, true);

    // The empty File at the end selects the other route, a host state.
    for (const auto& file : { writeFile ("Hand.tlp", xml), latinFile, utf16File, juce::File() })
    {
        Track track;
        scramble (track);

        if (file.exists())
            track.plugin.presetManager.loadPreset (file);
        else
            track.host.setState (stateOf (xml));

        expectSameValues (track, expected);
        // One element for each of the plug-in's parameters: the unknown ID has not been taken in
        // and none is left out.
        EXPECT_EQ (track.plugin.presetManager.createStateXml().getChildByName ("Parameters")->getNumChildElements(),
                   51);
    }
}

TEST (Presets, AnotherProductsXmlIsRefusedWithAWarning)
{
    const auto ours = juce::String (presetWithMix (25));
    Track track;

    for (const auto& xml :
         { ours.replace ("Vantorell", "vantorell"), ours.replace ("Zelvy", "Other"),
           ours.replace (R"(product="Zelvy")", ""), juce::String ("<!DOCTYPE plist [<!-- -->]><plist/>") })
    {
        track.plugin.presetManager.loadPreset (writeFile ("Odd.one.tlp", xml.toStdString()));

        // Only the last extension goes, so Odd.one.tlp is named Odd.one.
        EXPECT_EQ (dismissWarnings(),
                   "Vantorell Zelvy. Unable to read data from preset \"Odd.one\": incompatible format. "
                   "Please remove this file from the preset folder.");
        EXPECT_EQ (track.get (kParameter_DryWetMix), 100);
        EXPECT_EQ (track.plugin.presetManager.getCurrentPresetPath(), kDefaultPath);
    }
}

TEST (Presets, DamagedPresetsAndStatesChangeNothingAndSayNothing)
{
    const std::string good = R"(<?xml version="1.0"?><Vantorell product="Zelvy" presetPath="/&#xe9;&#233;.tlp">)"
                             R"(<Parameters><PARAM id="Gate Time" value="9"/></Parameters></Vantorell>)";
    // Changes the first place where part occurs. It must occur, or replace throws.
    const auto garbled = [&] (const char* part, const std::string& replacement)
    { return std::string (good).replace (good.find (part), std::strlen (part), replacement); };

    std::vector<std::string> damaged {
        "\x89PNG\r\n",
        "\xef\xbb\xbf",
        garbled ("<PARAM", "</PARAM"),
        garbled ("<PARAM", "<1PARAM"),
        garbled ("</Parameters>", "</Parametres>"),
        garbled ("Gate", "G\xff\xfe"),
        garbled ("\"9\"", "9"),
        garbled ("&#233;", "&#0;"),
        garbled ("&#233;", "&#x400000;"),
        garbled ("&#233;", "&#99999999999;"),
        R"(<!DOCTYPE a [<!ENTITY e "&e;">]><Vantorell product="Zelvy" presetPath="&e;"><Parameters/></Vantorell>)",
        garbled ("<PARAM", juce::String::repeatedString ("<a>", 200000).toStdString() + "<PARAM"),
    };

    // Adds each beginning of the good text, from nothing at all up to the text without its last
    // character.
    for (size_t length = 0; length < good.size(); ++length)
        damaged.push_back (good.substr (0, length));

    Track track;
    scramble (track);
    const auto before = track.host.getState();

    for (const auto& text : damaged)
    {
        track.plugin.presetManager.loadPreset (writeFile ("Damaged.tlp", text));
        track.host.setState (stateOf (text));
        // The state includes the path, so this one comparison covers the values and the path.
        ASSERT_EQ (track.host.getState(), before) << text.substr (0, 200);
        ASSERT_EQ (dismissWarnings(), "") << text.substr (0, 200);
    }

    track.plugin.presetManager.loadPreset (home().getChildFile ("Missing.tlp"));
    track.plugin.presetManager.loadPreset (writeFile ("Hollow.tlp", R"(<Vantorell product="Zelvy"/>)"));

    auto wrongMagic = stateOf (good);
    wrongMagic[0] = 'X';

    // An empty block, a header whose one stated byte is absent, a wrong magic, lengths of 0 and
    // -1, and a root in the wrong case.
    for (const auto& state :
         { juce::MemoryBlock(), juce::MemoryBlock ("VC2!\1\0\0\0", 8), wrongMagic, stateOf (good, 0),
           stateOf (good, -1), stateOf (juce::String (good).replace ("Vantorell", "VANTORELL").toStdString()) })
        track.host.setState (state);

    EXPECT_EQ (track.host.getState(), before);
    EXPECT_EQ (dismissWarnings(), "");

    // The same text undamaged does load, so the refusals above were due to the damage.
    track.host.setState (stateOf (good));
    EXPECT_FLOAT_EQ (track.get (kParameter_GateTime), 9);
}

TEST (Presets, RandomDamageNeverLeavesAParameterOutOfRange)
{
    Track track;
    scramble (track);
    const auto good = track.host.getState();
    const std::string telling = "<>/&#;\"'=?![-xen\xc0\xff";
    juce::Random random (3);

    for (int i = 0; i < 3000; ++i)
    {
        auto state = good;

        // Changes one to three bytes, header included. The index may equal telling's size, where
        // std::string holds a null, so nulls are tried too.
        for (auto n = 1 + random.nextInt (3); --n >= 0;)
            state[random.nextInt ((int) state.getSize())] = telling[(size_t) random.nextInt ((int) telling.size() + 1)];

        track.host.setState (state);
        track.plugin.presetManager.getCurrentPresetName();

        // A NaN fails both comparisons, so it is caught here too.
        for (const auto* parameter : track.plugin.getParameters())
            ASSERT_TRUE (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f);
    }
}

TEST (Presets, AFailedSaveWarnsAndLeavesThePathAndTheOldFile)
{
    const auto warning = "Vantorell Zelvy. Unable to save preset \"Mine\". "
                         "Please check that its folder exists and can be written to.";
    Track track;

    track.plugin.presetManager.savePreset (home().getChildFile ("Missing/Mine.tlp"));
    EXPECT_EQ (dismissWarnings(), warning);

    const auto file = writeFile ("Mine.tlp", "the old content");
    withFullDisk ([&] { track.plugin.presetManager.savePreset (file); });

    EXPECT_EQ (dismissWarnings(), warning);
    EXPECT_EQ (file.loadFileAsString(), "the old content");
    // Neither the save without a folder nor the one on a full disk has left a second file.
    EXPECT_EQ (home().getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_EQ (track.plugin.presetManager.getCurrentPresetPath(), kDefaultPath);
}

TEST (Presets, PreviousAndNextWalkTheFolderIgnoringCaseAndWrap)
{
    // Read as a search path, this folder's name would list "Mine" instead.
    const juce::String folder = "Mine;Yours/";
    writeFile ("Mine/Other.tlp", presetWithMix (99));
    writeFile (folder + "b.tlp", presetWithMix (2));
    writeFile (folder + "A.tlp", presetWithMix (1));
    writeFile (folder + "bb.txt", presetWithMix (99));
    writeFile (folder + "deeper/d.tlp", presetWithMix (99));
    const auto last = writeFile (folder + "C.tlp", presetWithMix (3));
    writeFile (kPresetRoot + "/Factory/Default.tlp", presetWithMix (50));

    Track track;
    auto& presets = track.plugin.presetManager;
    presets.loadPreset (last);
    juce::String walk;

    // Starts at C, the last: forwards wraps to A and goes on to b and C, backwards gives b and A
    // and wraps to C. The text file and the deeper folder don't count.
    for (const auto forwards : { true, true, true, false, false, false })
    {
        forwards ? presets.loadNextPreset() : presets.loadPreviousPreset();
        walk << presets.getCurrentPresetName() << juce::roundToInt (track.get (kParameter_DryWetMix)) << " ";
    }

    EXPECT_EQ (walk, "A1 b2 C3 b2 A1 C3 ");

    // With its current file gone the walk has no place to go on from, so the factory's Default is
    // loaded although A and b are still there.
    last.deleteFile();
    presets.loadNextPreset();
    EXPECT_EQ (presets.getCurrentPresetName(), "Default");
    EXPECT_EQ (track.get (kParameter_DryWetMix), 50);
}

TEST (Presets, ShowTheirNamesWhereverThePathWasWritten)
{
    // Each accented letter takes two bytes in UTF-8, so the cases show that the limit of 28 counts
    // characters.
    const auto accents = [] (int n) { return juce::String::repeatedString (juce::String::fromUTF8 ("\xc3\xa9"), n); };

    const std::pair<juce::String, juce::String> cases[] {
        { kDefaultPath, "Default" },
        { "/a.b/v1.2 mix.tlp", "v1.2 mix" },
        { "/a/" + accents (28) + ".tlp", accents (28) },
        { "/a/" + accents (29) + ".tlp", accents (28) + "..." },
        { R"(C:\Program Files\Common Files\Vantorell\Zelvy\Presets\User\Far.tlp)", "Far" },
        { "C:/Program Files/Common Files/Vantorell/Zelvy/Presets/Factory/Default.tlp", "Default" },
        { "relative.tlp", "relative" },
    };

    Track track;
    auto& presets = track.plugin.presetManager;

    for (const auto& [path, name] : cases)
    {
        presets.setCurrentPresetPath (path);
        presets.loadNextPreset(); // Finds nothing, not even the default preset.
        EXPECT_EQ (presets.getCurrentPresetName(), name);
        EXPECT_EQ (presets.createStateXml().getStringAttribute ("presetPath"), path);
    }
}

TEST (Presets, InstallingAddsTheFactoryOnesAndTheVst3AndKeepsTheUsers)
{
    installPresets();
    EXPECT_TRUE (home().getChildFile (kPresetRoot + "/User").isDirectory());
    EXPECT_FALSE (home().getChildFile (".vst3").exists());

    const auto mine = writeFile (kPresetRoot + "/User/Default.tlp", "mine");
    // The full install must add the plug-in without replacing the user's file, which has the same
    // name as a factory preset.
    EXPECT_EQ (runProgram ({ ZELVY_CMAKE, "--install", ZELVY_BUILD_DIR }).exitCode, 0u);
    EXPECT_EQ (mine.loadFileAsString(), "mine");
    EXPECT_EQ (home().getChildFile (".vst3/Zelvy.vst3").findChildFiles (juce::File::findFiles, true, "Zelvy.so").size(),
               1);

    Track track;
    // A new instance starts at Default, so next wraps to All Twelve, whose zones hold the types in
    // order.
    track.plugin.presetManager.loadNextPreset();
    EXPECT_EQ (track.plugin.presetManager.getCurrentPresetName(), "All Twelve");

    for (size_t zone = 0; zone < 12; ++zone)
        EXPECT_EQ (track.get (kZoneParameterIDs[zone].type), zone);

    // Moved away first, so that equality with a new Track shows that Default sets every value.
    scramble (track);
    track.plugin.presetManager.loadNextPreset();
    expectSameValues (track, Track());
}
