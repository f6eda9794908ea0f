/*
 * Drives the plugin's editor with simulated mouse input and compares the outcome with what the
 * host hears, what the zones are asked to do and which pixels are painted. A control's edit
 * travels through its parameter to the Automation log, while a key leaves a request per zone that
 * playing audio picks up. Reading the log or the requests also empties them, so an expectation
 * covers only what happened since the last read. Changes from other threads and from the audio
 * show up only once the message loop has run, hence the waits before some checks.
 */
#include "editor/PluginEditor.h"
#include "editor/Vantorell_Fonts.h"
#include "tests/support/OpenEditor.h"
#include "tests/support/Presets.h"

#include <thread>

using namespace vantorell;
using namespace support;

namespace
{

using Point = OpenEditor::Point;

constexpr int kAlt = juce::ModifierKeys::altModifier, kShift = juce::ModifierKeys::shiftModifier;
constexpr Point kZoomOut { 13, 13 }, kZoomIn { 963, 473 }, kReleaseAll { 687, 31 };
// The two halves of the selector meet at 92, and those of the ratio at 225. A tenth of a pixel
// above the border already belongs to the upper half.
constexpr Point kVelocity { 737, 31 }, kGate { 820, 31 }, kMix { 903, 31 };

// Heights within a zone's column.
constexpr float kNextType = 91.9f, kPreviousType = 92, kSizeN = 224.9f, kSizeD = 225, kAmount = 295, kKey = 400;

Point inZone (int number, float y)
{
    // Columns are 76 pixels apart, so zone 1 is centred at 70, zone 5 at 374 and zone 12 at 906.
    return { 76.0f * (float) number - 6.0f, y };
}

/** Notes what the host is told, as "<index" for a gesture's begin, "=text" for a value and ">" for an end. */
struct Automation final : private juce::AudioProcessorListener
{
    explicit Automation (Track& track) : plugin (track.plugin) { plugin.addListener (this); }
    ~Automation() override { plugin.removeListener (this); }

    // Leaves the log empty, so the next call starts from nothing. Tests also call it just to drop
    // what their own setup caused.
    juce::String take() { return std::exchange (log, {}); }

    // Starts as a lambda that does nothing, because calling an empty std::function throws.
    std::function<void()> onGestureEnd = [] {};

private:
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { log << "<" << index; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override
    {
        // The end is noted before the callback runs, so a value that the callback sets appears
        // after the ">".
        log << ">";
        onGestureEnd();
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        // The host's value is normalised, so it is turned into the parameter's own text, for
        // example "50 %" rather than 0.5.
        log << "=" << plugin.getParameters()[index]->getText (value, 100);
    }

    juce::AudioProcessor& plugin;
    juce::String log;
};

struct Editor : testing::Test
{
    /** Takes the twelve key requests, as the audio thread would. */
    juce::String takeRequests()
    {
        juce::String requests;

        // Gives one digit per zone, in zone order: 1 for a pressed key, 2 for a release and 0 for
        // nothing. A zone holds only its latest request, so a press and a release with no read
        // between them come out as 2.
        for (auto& request : track.plugin.zoneKeyRequest)
            requests << request.exchange (0);

        return requests;
    }

    // The order of these three matters. They are destroyed in reverse, so the editor closes while
    // the listener can still note its last gesture, and the track outlives both.
    Track track;
    Automation automation { track };
    std::optional<OpenEditor> ui { track };
};

} // namespace

TEST_F (Editor, EveryControlEditsItsOwnParameterInOneGesture)
{
    for (int zone = 1; zone <= 12; ++zone)
    {
        ui->click (inZone (zone, kNextType));
        ui->drag (inZone (zone, kSizeN), 145); // 0.29 of 7 steps.
        ui->drag (inZone (zone, kSizeD), 50);  // 0.1 of 31.
        ui->drag (inZone (zone, kAmount), 25); // 0.1 of 30.

        // Each zone has four parameters in a row: type, numerator, denominator and Amount. Zone 12
        // thus starts at 44, and 48 to 50 are the gate, the velocity and the mix. The ratio needs
        // 500 pixels for its full range and Amount 250, so 145 pixels add 2.03 steps to 1 and give
        // 3.
        const auto first = 4 * (zone - 1);
        EXPECT_EQ (automation.take(),
                   juce::String::formatted ("<%d=Repeat><%d=3><%d=7><%d=7>", first, first + 1, first + 2, first + 3));
    }

    ui->drag (kVelocity, 25);
    ui->drag (kGate, -50); // 0.1 + 49.9 * (0.31336 - 0.2)^2
    ui->drag (kMix, -125);
    EXPECT_EQ (automation.take(), "<49=10 %><48=0.7 ms><50=50 %>");
}

TEST_F (Editor, SmallDragStepsAddUpAndDistancePastTheEndIsLost)
{
    // One step of Amount is 8.3 pixels, and the value rounds to the nearest.
    ui->press (inZone (1, kAmount));

    // The check comes before the move, so it sees the value after 0 to 4 pixels. Four pixels are
    // 0.48 of a step and still round to 4, while the fifth makes 0.6 and gives 5. Steps too small
    // to change the value must not be reported.
    for (int pixels = 1; pixels <= 5; ++pixels)
    {
        EXPECT_EQ (track.get (kParameter_Zone1Amount), 4);
        ui->move (inZone (1, kAmount - (float) pixels));
    }

    ui->release();
    EXPECT_EQ (automation.take(), "<3=5>");

    // The mix starts at its upper end, so the 25 pixels upwards are lost, and the same 25 back
    // take off a tenth of the range.
    ui->press (kMix);
    ui->move (kMix.translated (0, -25));
    ui->move (kMix);
    ui->release();
    EXPECT_EQ (automation.take(), "<50=90 %>");
}

TEST_F (Editor, AResetClickIsOneGesturePerParameterAndIgnoresTheDrag)
{
    for (const auto& id : { kParameter_Zone1SizeN, kParameter_Zone1SizeD, kParameter_Zone1Amount, kParameter_GateTime })
        track.set (id, 7);

    automation.take();

    // The first click only opens and closes an empty gesture, and the press after it resets. On
    // the ratio, that press resets both halves, 1 to 1 and 2 to 4, whichever half was hit.
    for (const auto& [where, expected] :
         { std::pair { inZone (1, kAmount), "<3><3=4>" }, { inZone (1, kSizeD), "<2><1=1><2=4>" } })
    {
        ui->click (where);
        ui->press (where, 0, 50);
        ui->move (where.translated (0, -100));
        ui->release();
        EXPECT_EQ (automation.take(), expected);
    }

    // With Alt a single click is enough, and the next drag works as usual: 250 pixels cover the
    // whole range and end at 50 ms.
    ui->click (kGate, kAlt);
    ui->drag (kGate, 250);
    EXPECT_EQ (automation.take(), "<48=5.0 ms><48=50 ms>");
}

TEST_F (Editor, TheWheelMakesOneGesturePerEventOrJoinsADrag)
{
    // A full wheel unit is a quarter of the range. Shift cuts that to a tenth, so 0.8 adds 2 %,
    // and the last argument turns the direction round, so 0.4 takes off 10 %.
    ui->wheel (kVelocity, 1.0f);
    ui->wheel (kVelocity, 0.8f, kShift);
    ui->wheel (kVelocity, 0.4f, 0, true);
    EXPECT_EQ (automation.take(), "<49=25 %><49=27 %><49=17 %>");

    ui->wheel (inZone (1, kNextType), 0.75f);
    ui->wheel (inZone (1, kAmount), 0.4f);
    // The ratio ignores the wheel, so it leaves no trace in the log, not even an empty gesture.
    ui->wheel (inZone (1, kSizeD), 1.0f);
    EXPECT_EQ (automation.take(), "<0=Ping-Pong><3=7>");

    // The wheel comes while the mix already has a gesture open, so its value must land inside that
    // one and not start a second.
    ui->press (kMix);
    ui->wheel (kMix, -1.0f);
    ui->release();
    EXPECT_EQ (automation.take(), "<50=75 %>");
}

TEST_F (Editor, TheSelectorStepsThroughTheTypesWithoutWrappingAndGreysTheUnusedAmount)
{
    // Already at the first type, so the click makes a gesture without a value.
    ui->click (inZone (1, kPreviousType));
    EXPECT_EQ (automation.take(), "<0>");

    juce::StringArray usingAmount;

    for (int step = 0; step < 12; ++step)
    {
        EXPECT_EQ (track.get (kParameter_Zone1Type), step);

        // The ring of Amount is blue only for a type that uses it; otherwise it is grey.
        if (ui->shows (50, 295, 0x52b4eb))
            usingAmount.add (ui->at<Vantorell_Selector> (inZone (1, kNextType)).getValueText());

        // These clicks follow each other as fast as a reset click would, yet each has to step. The
        // twelfth finds the last type and changes nothing, which is the "<0>" in the log below.
        ui->click (inZone (1, kNextType), 0, 50);
    }

    EXPECT_EQ (usingAmount.joinIntoString (","), "Repeat,Robotize,Stretch,Roll Up,Roll Down");
    ui->click (inZone (1, kPreviousType));
    EXPECT_TRUE (automation.take().endsWith ("<0=Roll Down><0><0=Roll Up>"));
}

TEST_F (Editor, AutomationFromAnotherThreadArrivesLaterOnTheMessageThread)
{
    // Joining ends the writes before the log is read. As no message loop has run by then, the knob
    // must still show the old 4.
    std::thread (
        [this]
        {
            track.set (kParameter_Zone7Amount, 9);
            track.set (kParameter_Zone7Amount, 20);
        })
        .join();

    const auto& knob = ui->at<Vantorell_Knob> (inZone (7, kAmount));
    EXPECT_EQ (knob.getValueText(), "4");
    EXPECT_TRUE (eventually ([&] { return knob.getValueText() == "20"; }));

    // The drag starts from the automated 20, not from the 4 shown before, and adds 3. The values
    // set by the thread have no gesture around them.
    ui->drag (inZone (7, kAmount), 25);
    EXPECT_EQ (automation.take(), "=9=20<27=23>");
}

#if ! JUCE_DEBUG // Where JUCE asserts against the NaN before it passes it on.
TEST_F (Editor, AParameterThatIsNotANumberShowsItsDefaultAndMovesOnFromThere)
{
    for (const auto& [id, where, shown, moved] : { std::tuple { kParameter_GateTime, kGate, "5.0 ms", "<48=0.7 ms>" },
                                                   { kParameter_DryWetMix, kMix, "100 %", "<50=80 %>" } })
    {
        for (const auto useWheel : { false, true })
        {
            track.plugin.parameters.getParameter (id)->setValueNotifyingHost (std::nanf (""));
            automation.take();
            EXPECT_EQ (ui->at<Vantorell_MiniControl> (where).getValueText(), shown);

            // Both ways move by a fifth of the range: 50 of 250 pixels, or 0.8 of a quarter. One
            // expected text therefore serves both.
            useWheel ? ui->wheel (where, -0.8f) : ui->drag (where, -50);
            EXPECT_EQ (automation.take(), moved);
        }
    }
}
#endif

TEST_F (Editor, AControlWithoutItsParameterIsInertAndStillTellsItsListeners)
{
    struct Counter final : Vantorell_Knob::Listener
    {
        void knobChanged (Vantorell_Knob*) override { ++count; }
        int count = 0;
    } counter;

    Vantorell_Knob knob (track.plugin.parameters, "No such amount", "No such type");
    knob.listeners.add (&counter);
    // Centred on 130, 130 and in front of the panel's own controls, so the mouse events below
    // reach this knob. An empty log shows that nothing underneath was edited either.
    knob.setBounds (100, 100, 60, 60);
    ui->getPanel().addAndMakeVisible (knob);

    ui->drag ({ 130, 130 }, 25);
    ui->click ({ 130, 130 }, kAlt);
    ui->wheel ({ 130, 130 }, 1.0f);

    EXPECT_EQ (counter.count, 6);
    EXPECT_EQ (knob.getValueText(), "");
    EXPECT_EQ (automation.take(), "");
}

TEST_F (Editor, AKeySoundsItsZoneAndTheSoundLightsTheKeyAndTheDisplay)
{
    const auto showsDot = [this] { return (bool) ui->shows (374, 378, 0x303030); };
    const auto showsEnvelope = [this] { return (bool) ui->shows (405, 135, 0x52b4eb); };
    track.start();

    ui->press (inZone (5, kKey));
    runMessageLoop (50);
    // The key lights up from the sound, not from the mouse, so it stays dark as long as no audio
    // is played.
    EXPECT_FALSE (showsDot() || showsEnvelope());

    track.play (constant (24000, 2.0f));
    // Silence goes in, so the 2.0 that comes out can only be audio the zone captured before.
    EXPECT_NEAR (track.play (constant (1000, 0.0f)).getSample (0, 999), 2.0f, 1e-3);
    EXPECT_TRUE (eventually (showsDot));
    EXPECT_TRUE (showsEnvelope());
    EXPECT_TRUE (ui->shows (345, 125, 0x2f3b42)); // The plate: an eighth of blue.

    // Sliding off the key does not let go of it.
    ui->move (inZone (6, kKey));
    // Playing has already taken the press, so these zeros mean that zone 5 got no release and zone
    // 6 no press.
    EXPECT_EQ (takeRequests(), "000000000000");

    ui->release();
    EXPECT_NEAR (track.play (constant (2000, 0.0f)).getSample (0, 1999), 0.0f, 1e-3);
    EXPECT_TRUE (eventually ([&] { return ! showsDot(); }));
}

TEST_F (Editor, ReleaseAllActsWhenPressedAndReleasedAndAtNoOtherTime)
{
    ui->move (kReleaseAll);
    ui->move (inZone (1, kKey));
    EXPECT_EQ (takeRequests(), "000000000000");

    ui->press (kReleaseAll);
    EXPECT_EQ (takeRequests(), "222222222222");
    ui->release();
    EXPECT_EQ (takeRequests(), "222222222222");

    // A button that took the keyboard focus would act again on losing it.
    EXPECT_FALSE (ui->at<juce::Button> (kReleaseAll).getWantsKeyboardFocus());
    ui->press (inZone (12, kKey));
    EXPECT_EQ (takeRequests(), "000000000001");
}

TEST_F (Editor, ClosingItLetsGoOfAHeldKeyAndEndsADrag)
{
    // Nothing reads the press, and closing the editor overwrites its 1 with the 2 of a release.
    ui->press (inZone (2, kKey));
    ui.reset();
    EXPECT_EQ (takeRequests(), "020000000000");

    ui.emplace (track);
    // Ends the press that the closed editor never saw released, so that the next press is a new
    // one.
    ui->release();
    ui->press (kMix);
    ui.reset();
    EXPECT_EQ (automation.take(), "<50>");

    // The host's answer must not reach the half-destroyed control. It takes AddressSanitizer to see that.
    ui.emplace (track);
    ui->release();
    ui->press (inZone (1, kSizeD));
    // Sets the numerator while the control that shares it with the dragged denominator is being
    // destroyed.
    automation.onGestureEnd = [this] { track.set (kParameter_Zone1SizeN, 5); };
    ui.reset();
    EXPECT_EQ (automation.take(), "<2>=5");
}

TEST_F (Editor, ZoomsInFloatStepsBetweenItsLimitsAndReopensAtTheSameSize)
{
    const auto clickThrough = [this] (Point button, int times)
    {
        juce::StringArray sizes;

        while (--times >= 0)
        {
            ui->click (button);
            runMessageLoop();
            sizes.add (ui->getSize());
        }

        return sizes.joinIntoString (", ");
    };

    EXPECT_EQ (ui->getSize(), "976 x 486");
    // Sizes are 976 x 486 times the scale, cut to whole pixels: 1.6 gives 1561.6 and thus 1561.
    // The sixth click finds the limit of 2.
    EXPECT_EQ (clickThrough (kZoomIn, 6), "1171 x 583, 1366 x 680, 1561 x 777, 1756 x 874, 1952 x 972, 1952 x 972");
    // Clicks and drags take positions in the unscaled layout, but this takes real pixels, hence
    // the factor of 2.
    EXPECT_TRUE (ui->shows (2 * 830, 2 * 405, 0x646464)); // The last black key.

    // Distances are those of the layout too.
    ui->drag (kMix, -125);
    EXPECT_EQ (automation.take(), "<50=50 %>");

    // Stepping down in floats arrives just below 1, so cutting gives 975 x 485 instead of the 976
    // x 486 it opened with.
    EXPECT_TRUE (clickThrough (kZoomOut, 7).endsWith ("975 x 485, 780 x 388, 780 x 388"));

    Track later;
    EXPECT_EQ (OpenEditor (later).getSize(), "780 x 388");
}

TEST (EditorZoom, OpensAtTheStoredScaleWithinItsLimitsAndDoesNotWriteItBack)
{
    for (const auto& [stored, size] : { std::pair { "1.4", "1366 x 680" },
                                        { "5.0", "1952 x 972" },
                                        { "0.5", "780 x 388" },
                                        { "large", "780 x 388" },
                                        { "nan", "780 x 388" } })
    {
        // The file has to be there before the track and its editor exist, so this test does
        // without the fixture. The inner scope then closes both, so that a write on closing would
        // be noticed too.
        const auto file = writeFile (kSettingsPath, settingsWith ("EditorScale", stored));

        {
            Track track;
            EXPECT_EQ (OpenEditor (track).getSize(), size) << stored;
        }

        EXPECT_EQ (file.loadFileAsString().toStdString(), settingsWith ("EditorScale", stored));
    }
}

TEST_F (Editor, PaintsItsTellingPixels)
{
    const auto expectPixel = [this] (int x, int y, juce::uint32 rgb, const char* what)
    { EXPECT_TRUE (ui->shows (x, y, rgb)) << what; };

    expectPixel (500, 460, 0x2a2a2a, "background");
    // A key at rest lets the background through: 0.85 * 232 + 0.15 * 42 is 203, or 0xcb. Under the
    // pointer it is opaque and shows 232, or 0xe8.
    expectPixel (70, 436, 0xcbcbcb, "white key at 85 %");
    expectPixel (146, 405, 0x646464, "black key at 85 %");
    expectPixel (146, 408, 0x2a2a2a, "below the black key");
    expectPixel (70, 130, 0x2c3134, "idle plate at 5 %");
    expectPixel (70, 225, 0x52b4eb, "fraction bar");
    expectPixel (50, 295, 0x808080, "ring of an unused Amount");
    expectPixel (390, 31, 0x303030, "preset pill");
    expectPixel (631, 31, 0xdcdcdc, "plus");
    expectPixel (10, 12, 0x808080, "zoom-out corner");

    // Each row moves the pointer, then checks one pixel. The order counts: the last row tests that
    // the lower chevron, lit three rows earlier, has gone out again.
    const std::tuple<Point, int, int, juce::uint32, const char*> hovers[] {
        { inZone (1, kKey), 70, 436, 0xe8e8e8, "key" },
        { inZone (1, kSizeD), 56, 227, 0x2f3b42, "ratio knob" },
        { inZone (1, kAmount), 56, 295, 0x303030, "unused Amount" },
        { inZone (1, kNextType), 67, 76, 0x52b4eb, "upper chevron" },
        { inZone (1, kPreviousType), 67, 76, 0x2f3b42, "upper chevron, from below" },
        { inZone (1, kPreviousType), 67, 107, 0x52b4eb, "lower chevron" },
        { { 488, 31 }, 390, 31, 0x363636, "preset pill" },
        { kZoomOut, 18, 18, 0x303030, "zoom-out plate" },
        { kZoomOut, 67, 107, 0x2f3b42, "lower chevron, left behind" },
    };

    for (const auto& [pointer, x, y, expected, what] : hovers)
    {
        ui->move (pointer);
        expectPixel (x, y, expected, what);
    }
}

TEST_F (Editor, EveryTextFitsItsPlace)
{
    const auto widest = [this] (const juce::String& id, const juce::Font& font)
    {
        auto width = 0.0f;

        // Tries 1001 evenly spaced values, as the longest text need not belong to either end of
        // the range.
        for (int i = 0; i <= 1000; ++i)
            width = std::max (width, font.getStringWidthFloat (
                                         track.plugin.parameters.getParameter (id)->getText ((float) i / 1000, 100)));

        return width;
    };

    EXPECT_NEAR (widest (kParameter_Zone1Type, Fonts::selector()), 64, 1);
    EXPECT_NEAR (Fonts::label().getStringWidthFloat ("Velocity"), 35, 1);

    // A mini control has 64 pixels for its caption and its value together.
    for (const auto& [id, caption] :
         { std::pair { kParameter_VelocitySensitivity, "Velocity" }, { kParameter_GateTime, "Gate" } })
        EXPECT_LT (Fonts::label().getStringWidthFloat (caption) + widest (id, Fonts::label()), 64);

    const auto &name = ui->at<juce::Label> ({ 40, 25 }), &tagline = ui->at<juce::Label> ({ 200, 25 });
    EXPECT_EQ (name.getText() + " " + tagline.getText(), "Zelvy 1.0.0 real-time audio manipulator");
    EXPECT_LT ((float) name.getX() + name.getFont().getStringWidthFloat (name.getText()), tagline.getX());
}

TEST (EditorLifetime, EditorsComeAndGoOnTwoInstancesWhileAudioRuns)
{
    Track tracks[2];
    std::atomic<bool> done { false };

    for (auto& track : tracks)
    {
        track.useAllTypes();
        track.start();
    }

    std::thread audio (
        [&]
        {
            for (int block = 0; ! done; ++block)
                for (auto& track : tracks)
                {
                    // Amount runs from 2 to 31. The note runs from 0 to 10, and since 3 and 11
                    // share no factor, each note comes with both 0 and 100 within 33 blocks.
                    track.set (kParameter_Zone1Amount, (float) (2 + block % 30));
                    track.play (noise (256), { { 0, block % 11, block % 3 == 0 ? 0 : 100 } });
                }
        });

    std::optional<OpenEditor> editors[2];

    for (int round = 0; round < 12; ++round)
    {
        // Takes the tracks in turn, so from the second round on the other one's editor stays open
        // while this one is replaced.
        auto& track = tracks[round % 2];
        auto& editor = editors[round % 2];
        editor.reset();
        editor.emplace (track);

        editor->press (inZone (12, kKey));
        // Must not become an ASSERT: returning early would destroy the thread before it is joined,
        // which ends the whole program.
        EXPECT_TRUE (eventually ([&] { return editor->at<Vantorell_Button> (inZone (12, kKey)).isLit != 0; }));
        editor->release();
        // Restores the state while the editor is open and the audio thread is still setting a
        // parameter and playing.
        track.host.setState (track.host.getState());
    }

    // The thread uses both tracks, so it has to be stopped and joined before they go out of scope.
    done = true;
    audio.join();
}
