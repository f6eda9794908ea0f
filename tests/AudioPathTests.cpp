/*
 * Plays signals through the plug-in by way of a Track and its small host, and compares the output
 * with calculated samples or with a second rendering. A typical test sets parameters, calls
 * start(), plays input with notes given as sample position, zone and velocity, and then reads
 * single samples. State carries over from one play() to the next, so several tests first fill a
 * loop with ones and then change one thing. Inputs are often chosen to leave a single part, such
 * as the gate or the ducked input, to be heard.
 */
#include "tests/support/Track.h"

using namespace vantorell;
using namespace support;

namespace
{

constexpr auto kInfinity = std::numeric_limits<float>::infinity();

bool isFinite (const juce::AudioBuffer<float>& audio)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            if (! std::isfinite (audio.getSample (channel, i)))
                return false;

    return true;
}

bool displaysAreInRange (const Track& track)
{
    // The range test is negated as a whole, so that NaN, for which both comparisons are false,
    // counts as out of range too.
    for (const auto& row : track.plugin.zoneEnvelopeHistory)
        for (const auto& value : row)
            if (! (value >= 0.0f && value <= 1.0f))
                return false;

    return true;
}

/** What two one-pole stages of coefficient c put out at the n-th sample of a step from 0 to 1. */
double stepResponse (double c, int n)
{
    // The second stage follows the first within the same sample, so n = 1 gives c squared. With c
    // = 0.5 the first stage goes 0.5, 0.75 and the second 0.25, 0.5, which is what the formula
    // gives for n = 1 and 2.
    return 1.0 - std::pow (1.0 - c, n) * (1.0 + n * c);
}

/** Leaves zone 1 looping a level of 1, unheard. Its second pass has just begun. */
void captureOnesInZone1 (Track& track)
{
    track.start();
    // The input is exactly one loop long, so whatever the caller plays next meets captured audio
    // and no longer the live input.
    track.play (constant (24000), { { 0, 0, 127 } });
}

/** Makes a zone pass a steady level unchanged: Stop begins at normal speed, and its ring already holds that level. */
void makeTransparent (Track& track, int zone, float level)
{
    track.set (kZoneParameterIDs[(size_t) zone].type, (float) ZoneType::stop);
    track.start();
    track.play (constant (30 * 359, level), { { 0, zone, 127 } });
    // Lets go of the note at once, so that the caller starts with a closed zone and strikes it at
    // a sample of its own choice.
    track.plugin.reset();
}

} // namespace

TEST (AudioPath, ZoneLengthIsSizeNOverSizeDOfAWholeNoteAtTheHostsTempo)
{
    // At 48000 Hz and 120 BPM a whole note has 96000 samples, and a quarter of it 24000. At 90 BPM
    // it has 128000, of which 3/16 are 24000 again. 8/1 at 120 BPM would come to 768000 but is
    // held to 384000, or 8 seconds, which is also the length expected at a tempo of 0.
    const std::tuple<std::optional<double>, float, float, int> cases[] {
        { std::nullopt, 1, 4, 24000 }, { 90.0, 3, 16, 24000 }, { 150.0, 1, 32, 2400 },
        { 120.0, 8, 1, 384000 },       { 0.0, 1, 4, 384000 },
    };

    for (const auto& [tempo, sizeN, sizeD, length] : cases)
    {
        Track track;
        track.host.setTempo (tempo);
        track.set (kParameter_Zone8SizeN, sizeN);
        track.set (kParameter_Zone8SizeD, sizeD);
        track.start();

        // One click, 1000 samples after the note, comes round again.
        const auto input = audioOf (length + 2000, [] (int i) { return i == 1100 ? 1.0f : 0.0f; });
        const auto output = track.play (input, { { 100, 67, 127 } });

        EXPECT_NEAR (output.getSample (0, 1100 + length), 1.0f, 1e-4) << length;
        EXPECT_NEAR (output.getSample (1, 1100 + length), -0.5f, 1e-4) << length;
        EXPECT_EQ (track.plugin.currentBpm, tempo.value_or (120.0));
    }
}

TEST (AudioPath, TheEnginesGetTheirAmountTheHistoryAndTheTempo)
{
    const auto clickAt = [] (int at) { return audioOf (80000, [at] (int i) { return i == at ? 1.0f : 0.0f; }); };

    const auto play = [] (ZoneType type, const juce::AudioBuffer<float>& input)
    {
        Track track;
        track.host.setTempo (240.0); // Zones of 12000 samples, bars of 48000.
        track.set (kParameter_Zone12Type, (float) type);
        track.set (kParameter_Zone12Amount, 3);
        track.start();
        return track.play (input, { { 20000, 11, 127 } });
    };

    // With an amount of 3 the click at 21000 is still there two zone lengths later, at 21000 + 2 *
    // 12000 = 45000, and gone after a third, at 57000.
    const auto repeated = play (ZoneType::repeat, clickAt (21000));
    EXPECT_NEAR (repeated.getSample (0, 45000), 1.0f, 1e-4);
    EXPECT_EQ (repeated.getSample (0, 57000), 0.0f);

    // The click lies 1000 samples before the note, so it can come only from audio that was
    // recorded before the zone was struck. Played backwards, it is heard 1001 samples after the
    // note.
    EXPECT_NEAR (play (ZoneType::reverse, clickAt (19000)).getSample (0, 21001), 1.0f, 1e-4);

    // Sample 45600 is 95 percent of the way through the 48000-sample bar, where the level has
    // fallen to half. 100 samples past the bar's end nothing is left, although the input goes on
    // at 1.
    const auto rewound = play (ZoneType::rewind, constant (80000));
    EXPECT_NEAR (rewound.getSample (0, 20000 + 45600), 0.5f, 0.01);
    EXPECT_NEAR (rewound.getSample (0, 20000 + 48100), 0.0f, 1e-4);
}

TEST (AudioPath, GateAndDuckingMoveFromTheNotesOwnSampleAtTheGateTime)
{
    // The coefficient is 1 - exp (-2 pi / (48000 * seconds)).
    for (const auto& [gateTime, c] : { std::pair { 0.1f, 0.729909 }, { 5.0f, 0.0258402 }, { 50.0f, 0.00261457 } })
    {
        SCOPED_TRACE (gateTime);
        Track track;
        track.set (kParameter_GateTime, gateTime);

        // Reverse plays the silence before the note, which leaves the ducked input alone to be heard.
        track.set (kParameter_Zone2Type, (float) ZoneType::reverse);
        track.start();
        const auto ducked =
            track.play (audioOf (1024, [] (int i) { return i > 700 ? 1.0f : 0.0f; }), { { 700, 1, 127 } });

        // A loop of ones over a silent input leaves the gate alone to be heard.
        captureOnesInZone1 (track);
        const auto gated = track.play (constant (1024, 0.0f), { { 700, 0, 0 } });
        EXPECT_NEAR (gated.getSample (0, 699), 1.0f, 1e-4);

        // The note's own sample, 700, is step 1, hence the index 699 + n. The checks begin at step
        // 2, because the input of the ducking run is still 0 at sample 700.
        for (const auto n : { 2, 3, 40, 300 })
        {
            EXPECT_NEAR (ducked.getSample (0, 699 + n), 1.0 - stepResponse (c, n), 1e-4);
            EXPECT_NEAR (gated.getSample (0, 699 + n), 1.0 - stepResponse (c, n), 1e-4);
        }
    }
}

TEST (AudioPath, AReleaseLeavesNoHoleAndANoteWithinOneBlockSounds)
{
    // The zone and the ducked input must add up to the input all the way.
    Track track;
    makeTransparent (track, 0, 1.0f);

    const auto output =
        track.play (constant (4096), { { 100, 0, 127 }, { 900, 0, 0 }, { 1500, 0, 127 }, { 3000, 0, 0 } });
    // A dip in a crossfade would lower the minimum and an overlap that adds up to more than the
    // input would raise the maximum, so both ends are checked.
    const auto range = output.findMinMax (0, 0, 4096);
    EXPECT_NEAR (range.getStart(), 1.0f, 1e-3);
    EXPECT_NEAR (range.getEnd(), 1.0f, 1e-3);
}

TEST (AudioPath, VelocityAndMixScaleTheZone)
{
    // Sensitivity, velocity, mix, and what is heard of a loop of 1 under an input of 0.25.
    const std::tuple<float, int, float, float> cases[] {
        { 0, 1, 100, 1.0f },           { 100, 127, 100, 1.0f }, { 50, 64, 100, 0.7519685f },
        { 100, 32, 100, 32 / 127.0f }, { 0, 127, 40, 0.55f },   { 0, 127, 0, 0.25f },
    };

    // Velocity 64 at sensitivity 50 gives a gain of 1 - 0.5 * (1 - 64 / 127) = 0.75197. At a mix
    // of 40 the loop adds 0.4 * 1 and the input 0.6 * 0.25, together 0.55. The last of 1000
    // samples is read, when the input is fully ducked.
    for (const auto& [sensitivity, velocity, mix, heard] : cases)
    {
        Track track;
        track.set (kParameter_VelocitySensitivity, sensitivity);
        track.set (kParameter_DryWetMix, mix);
        track.start();
        track.play (constant (24000), { { 0, 0, velocity } });
        EXPECT_NEAR (track.play (constant (1000, 0.25f)).getSample (0, 999), heard, 1e-5);
    }
}

TEST (AudioPath, AVelocityTakesEffectAtItsNotesOwnSample)
{
    Track track;
    track.set (kParameter_VelocitySensitivity, 100);
    track.start();
    track.play (constant (2000), { { 0, 0, 20 } });

    // Sample 500 is step 1 of the gate's move, so sample 620 is step 121, where the response is
    // about 0.826. The gain is then (20 + 107 * 0.826) / 127, or about 0.854, and the half-faded
    // slice brings the expected value to about 0.427.
    const auto output = track.play (constant (1024), { { 500, 0, 127 } });
    EXPECT_NEAR (output.getSample (0, 499), 20 / 127.0, 1e-4);

    // 120 samples on, the new slice is half faded in, and the gate is on its way from the old gain to the new.
    EXPECT_NEAR (output.getSample (0, 620), 0.5 * (20 + 107 * stepResponse (0.0258402, 121)) / 127, 1e-4);
}

TEST (AudioPath, TheMixGlidesAtFourHertzAndStartsFromZero)
{
    // In a new instance the dry gain starts from 0 as well: the output is 1 - (1 - dry gain) * wet.
    Track track;
    track.host.prepare (48000.0);
    // The coefficient is 1 - exp (-2 pi * 4 / 48000), for a single stage this time and not two as
    // in the gate.
    const auto wetAfter = [] (int n) { return 1.0 - std::pow (1.0 - 0.00052346173, n); };

    // After 60 samples the wet share is about 0.031 and the dry gain 0.470, so about 0.984 is
    // expected. Only prepare() has been called so far: a reset would put the gains at their
    // targets and leave no glide to measure.
    EXPECT_NEAR (track.play (constant (100)).getSample (0, 59), 1 - (1 - stepResponse (0.0258402, 60)) * wetAfter (60),
                 1e-5);

    captureOnesInZone1 (track);
    track.set (kParameter_DryWetMix, 0);
    // The input is silent, so what is heard is the wet share on its way from 1 to 0. After 2000
    // samples about 0.351 of it remains.
    EXPECT_NEAR (track.play (constant (2000, 0.0f)).getSample (0, 1999), 1 - wetAfter (2000), 1e-4);
}

TEST (AudioPath, NotesAndKeysDecideWhichZoneIsHeld)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, juce::MidiMessage>> events;
        int keyRequest, isHeld;
    };

    // Note 63 belongs to the zone with index 3, as 63 = 5 * 12 + 3. The cases with 75 and 111 have
    // the same remainder, and the low digit of the status byte changes the channel.
    const juce::MidiMessage on (0x90, 63, 100), off (0x80, 63, 64);

    const Case cases[] {
        { "any channel and octave", { { 5, { 0x9f, 111, 1 } } }, 0, 1 },
        { "released from another octave", { { 5, on }, { 6, { 0x83, 75, 0 } } }, 0, 0 },
        { "velocity 0 releases", { { 5, on }, { 6, { 0x90, 63, 0 } } }, 0, 0 },
        { "off then on at one sample", { { 5, off }, { 5, on } }, 0, 1 },
        { "on then off at one sample", { { 5, on }, { 5, off } }, 0, 0 },
        { "other messages", { { 5, { 0xb0, 63, 100 } }, { 6, { 0xa0, 63, 100 } }, { 7, { 0xe0, 63, 100 } } }, 0, 0 },
        { "a key press follows the host's first sample", { { 0, off } }, 1, 1 },
        { "a key release follows the host's first sample", { { 0, on } }, 2, 0 },
        { "a key release does not replace a later note-off", { { 1, on }, { 9, off } }, 2, 0 },
        { "a key press precedes later samples", { { 1, off } }, 1, 0 },
        { "a note-on before the block", { { -1, on } }, 0, 1 },
        { "a note-off beyond the block", { { 5, on }, { 16, off } }, 0, 0 },
        { "an unknown request", {}, 3, 0 },
    };

    Track track;
    track.start();

    for (const auto& [name, events, keyRequest, isHeld] : cases)
    {
        SCOPED_TRACE (name);
        track.plugin.reset();
        // A request of 1 is a key press and 2 a release. It counts as if it came at the block's
        // first sample, behind the host's events there and ahead of those at sample 1 or later.
        track.plugin.zoneKeyRequest[3] = keyRequest;

        auto audio = constant (16);
        juce::MidiBuffer midi;

        for (const auto& [position, message] : events)
            midi.addEvent (message, position);

        // Called without the host, which would move the events at -1 and 16 to the block's edges
        // before the plug-in saw them.
        track.plugin.processBlock (audio, midi);

        for (size_t zone = 0; zone < 12; ++zone)
            EXPECT_EQ (track.plugin.zoneActive[zone], zone == 3 ? isHeld : 0);

        // A request is used up by the block that finds it, even an unknown one such as 3.
        // Otherwise it would act again in the next block.
        EXPECT_EQ (track.plugin.zoneKeyRequest[3], 0);
        EXPECT_TRUE (midi.isEmpty());
    }
}

TEST (AudioPath, ANoteInAnEmptyBlockOrOutsideItsBlockIsNotLost)
{
    Track track;
    track.start();

    auto empty = constant (0), audio = constant (16);
    track.host.process (empty, midiOf ({ { 0, 0, 127 } }));
    // The host moves -5 to sample 0 and 99 to sample 15. With the note from the empty block, three
    // zones must be held.
    track.host.process (audio, midiOf ({ { -5, 1, 127 }, { 99, 2, 127 } }));

    EXPECT_EQ (std::count (track.plugin.zoneActive.begin(), track.plugin.zoneActive.end(), 1), 3);
}

TEST (Bypass, PassesTheInputDropsNoteOnsAndLetsKeyPressesWait)
{
    Track track;
    track.start();
    track.play (noise (16), { { 0, 2, 127 }, { 0, 3, 127 } });
    track.host.setBypassed (true);
    track.plugin.zoneKeyRequest[1] = keyPressRequest;
    // Zones 2 and 3 are held on entry. The bypassed stretch brings a note-on for zone 0, which is
    // dropped, and a note-off for zone 2, which counts. The key press for zone 1 waits until the
    // bypass ends.
    EXPECT_TRUE (same (track.play (noise (2000), { { 0, 0, 127 }, { 900, 2, 0 } }), noise (2000)));

    track.host.setBypassed (false);
    track.play (noise (16));
    EXPECT_EQ (track.plugin.zoneActive[0], 0);
    EXPECT_EQ (track.plugin.zoneActive[1], 1);
    EXPECT_EQ (track.plugin.zoneActive[2], 0);
    EXPECT_EQ (track.plugin.zoneActive[3], 1);
}

TEST (Bypass, PassesAMonoInputToBothSides)
{
    Track track (kMonoToStereo);
    track.start();
    track.host.setBypassed (true);

    auto expected = noise (100);
    // The plug-in gets just the left channel here, so the right one must come out as a copy of it.
    expected.copyFrom (1, 0, expected, 0, 0, 100);
    EXPECT_TRUE (same (track.play (noise (100)), expected));
}

TEST (Bypass, LeavesNothingOfAReleasedZoneToBeHeardAfterIt)
{
    struct Case
    {
        const char* name;
        std::vector<Note> before, during;
        int samplesBefore, keyRequest;
    };

    // The zone is let go before the bypass, during it, or by an event that an empty block has left
    // behind. In the last case the leftover note-on comes first and the note-off at sample 9 has
    // to end it.
    const Case cases[] {
        { "a note-off", {}, { { 9, 0, 0 } }, 16, noKeyRequest },
        { "an on-screen key", {}, {}, 16, keyReleaseRequest },
        { "a gate that was still closing", { { 9, 0, 0 } }, {}, 16, noKeyRequest },
        { "a note-off left by an empty block", { { 0, 0, 0 } }, {}, 0, noKeyRequest },
        { "a note-on left by an empty block", { { 0, 0, 127 } }, { { 9, 0, 0 } }, 0, noKeyRequest },
    };

    for (const auto& [name, before, during, samplesBefore, keyRequest] : cases)
    {
        SCOPED_TRACE (name);
        Track track;
        // At 50 ms the gate needs far longer to close than the 16 bypassed samples last, so a tail
        // that was merely paused would show up in the comparison below.
        track.set (kParameter_GateTime, 50);
        captureOnesInZone1 (track);

        auto lastBlock = constant (samplesBefore);
        track.host.process (lastBlock, midiOf (before));

        track.host.setBypassed (true);
        track.plugin.zoneKeyRequest[0] = keyRequest;
        track.play (noise (16), during);
        EXPECT_EQ (track.plugin.zoneActive[0], 0);

        track.host.setBypassed (false);
        EXPECT_TRUE (same (track.play (noise (3000)), noise (3000)));
    }
}

TEST (Bypass, AHeldZoneCarriesOnAfterItAndANewNoteOpensSoftly)
{
    Track track;

    const auto bypassAndRelease = [&] (int zone)
    {
        track.host.setBypassed (true);
        track.play (noise (16), { { 0, zone, 0 } });
        track.host.setBypassed (false);
    };

    // Of two loops of ones, one is left, and the input is still ducked.
    track.start();
    track.play (constant (25000), { { 0, 0, 127 }, { 0, 1, 127 } });
    bypassAndRelease (1);
    // One loop gives 1 and the ducked input nothing. A second loop still sounding would give 2,
    // and an input no longer ducked 1.25.
    EXPECT_NEAR (track.play (constant (16, 0.25f)).getSample (0, 0), 1.0f, 1e-4);

    // A loop's first sample is silent, which leaves the input at the first step of its ducking.
    bypassAndRelease (0);
    // The expected value is 1 minus the square of the coefficient, about 0.99933. Had the gains
    // stayed where they were before the bypass, the input would be ducked from the first sample.
    EXPECT_NEAR (track.play (constant (16), { { 0, 0, 127 } }).getSample (0, 0), 1 - stepResponse (0.0258402, 1), 1e-5);
}

TEST (AudioPath, AnEngineResumesWhenItsTypeComesBack)
{
    Track track;
    track.start();
    // The ramp makes each sample show its own position. After 25000 samples the loop is 1000 into
    // its second pass.
    track.play (audioOf (25000, [] (int i) { return (float) i; }), { { 0, 0, 127 } });

    track.set (kParameter_Zone1Type, (float) ZoneType::stretch);
    EXPECT_EQ (track.play (constant (5000, 0.0f)).getMagnitude (0, 5000), 0.0f);

    track.set (kParameter_Zone1Type, (float) ZoneType::loop);
    // The loop goes on at 1000, where it stood when the type changed. Had it kept running behind
    // the other engine, it would be at 6000.
    EXPECT_NEAR (track.play (constant (10, 0.0f)).getSample (0, 0), 1000.0f, 0.1);
}

TEST (AudioPath, SoundsTheSameAtAnyBlockSizeAndInEveryLayout)
{
    // The starts shift by 1237 or 911 samples from zone to zone, so events fall at many different
    // offsets within the blocks. The last release is at 60000 + 20011, which leaves almost 10000
    // samples for the zones to fade.
    std::vector<Note> notes;

    // Each note is struck again while it is held, at another velocity.
    for (int zone = 0; zone < 12; ++zone)
        for (const auto start : { 9000 + 1237 * zone, 60000 - 911 * zone })
            notes.insert (
                notes.end(),
                { { start, zone, 30 + 8 * zone }, { start + 9001, zone, 127 - 9 * zone }, { start + 20011, zone, 0 } });

    const auto render = [&] (const standin::Variant& variant, int blockSize, bool announced = true)
    {
        Track track (variant);
        track.useAllTypes();
        track.set (kParameter_VelocitySensitivity, 70);
        track.set (kParameter_DryWetMix, 90);

        // A whole note at 44100 Hz and 120 BPM has 88200 samples, and 88200 / 19 is about 4642.1,
        // so zone boundaries do not all fall on whole samples.
        for (const auto& ids : kZoneParameterIDs)
            track.set (ids.sizeD, 19);

        // The long block comes first, because the preparation that it brings about empties the buffers.
        track.host.prepare (44100.0);
        track.play (constant (announced ? 4096 : 0, 0.0f), {}, 4096);

        // Here the plug-in is told to expect 100 samples and then gets blocks of 1024. The host
        // does not prepare it again, because 1024 is within the host's own limit. The silent
        // lead-in is as long as in the other runs.
        if (! announced)
        {
            track.play (constant (4096, 0.0f));
            track.plugin.prepareToPlay (44100.0, 100);
        }

        return track.play (noise (90000), notes, blockSize);
    };

    const auto reference = render (kStereo, 4096);
    // Guards the comparisons below, which would also hold if the plug-in merely passed its input
    // through.
    EXPECT_FALSE (same (reference, noise (90000)));

    for (const auto blockSize : { 1, 32, 441 })
        EXPECT_TRUE (same (render (kStereo, blockSize), reference)) << blockSize;

    EXPECT_TRUE (same (render (kStereo, 1024, false), reference));

    for (const auto& variant : { kMono, kMonoToStereo })
    {
        const auto output = render (variant, 512);

        for (int channel = 0; channel < output.getNumChannels(); ++channel)
            EXPECT_TRUE (std::equal (reference.getReadPointer (0), reference.getReadPointer (0) + 90000,
                                     output.getReadPointer (channel)));
    }
}

TEST (AudioPath, InputThatIsNotFiniteCountsAsSilence)
{
    const auto render = [] (std::array<float, 4> faults)
    {
        Track track;
        track.useAllTypes();
        track.start();

        auto input = noise (60000);
        std::vector<Note> notes;

        // The faults sit 37 samples apart and reach sample 37 * 399 = 14763, so they fall both
        // before and after the notes at 5000.
        for (int i = 0; i < 400; ++i)
            for (int channel = 0; channel < 2; ++channel)
                input.setSample (channel, 37 * i, faults[(size_t) i % 4]);

        for (int zone = 0; zone < 12; ++zone)
            notes.push_back ({ 5000, zone, 127 });

        const auto output = track.play (input, notes);
        EXPECT_TRUE (displaysAreInRange (track));
        return output;
    };

    // 3e38f is a finite float, yet it has to count as silence as well. The reference run has zeros
    // at the same places.
    EXPECT_TRUE (same (render ({ std::nanf (""), kInfinity, -kInfinity, 3e38f }), render ({})));
}

TEST (AudioPath, AParameterThatIsNotANumberCountsAsItsDefault)
{
    Track track, untouched;
    track.start();
    untouched.start();

    // Stored directly, because on the host's road JUCE asserts against it before it passes it on.
    for (const auto& id : { kParameter_GateTime, kParameter_VelocitySensitivity, kParameter_DryWetMix })
        *track.plugin.parameters.getRawParameterValue (id) = std::nanf ("");

    // Velocity 64 makes a wrong sensitivity audible, which full velocity would hide, and the note
    // at sample 100 brings the gate time into play.
    EXPECT_TRUE (
        same (track.play (noise (3000), { { 100, 0, 64 } }), untouched.play (noise (3000), { { 100, 0, 64 } })));
}

TEST (Display, FollowsEachZoneEvery359SamplesAt48Kilohertz)
{
    // In stereo the level is that of the two sides' mean, here a quarter of the left side.
    for (const auto& [variant, input] : { std::pair { kMono, 0.5f }, { kStereo, 2.0f } })
    {
        Track track (variant);
        track.set (kParameter_GateTime, 0.1f);
        makeTransparent (track, 4, input);

        // With a gate this fast, the zone's level steps up at once: 0.5 from sample 260 to sample 4000.
        track.play (constant (20 * 359 + 1, input), { { 260, 4, 127 }, { 4000, 4, 0 } }, 100);

        const auto& row = track.plugin.zoneEnvelopeHistory[4];
        // The display lifts low levels: 0.5 is shown as 0.75, the value expected once the meter
        // has settled.
        const auto shown = [] (double level) { return 1 - (1 - level) * (1 - level); };

        EXPECT_EQ (row[127], 0.0f);
        // The 20 steps of 359 samples fill entries 128 to 147, the newest last. The first step has
        // seen samples 260 to 359, which are 100 samples of rise, and shows about 0.663.
        EXPECT_NEAR (row[128], shown (0.5 * (1 - std::pow (0.98185641, 100))), 3e-3);
        EXPECT_NEAR (row[138], 0.75f, 1e-4);
        // The last step comes 20 * 359 - 4000 = 3180 samples after the release. The level has
        // fallen to about 0.027 by then and is shown as about 0.054.
        EXPECT_NEAR (row[147], shown (0.5 * std::pow (0.99908489, 20 * 359 - 4000)), 1e-4);
        EXPECT_EQ (track.plugin.zoneEnvelopeHistory[3][147], 0.0f);
    }
}

TEST (Preparation, ResetSilencesTheZonesAtOnceAndClearsTheDisplays)
{
    Track track;
    captureOnesInZone1 (track);
    track.plugin.reset();

    EXPECT_EQ (track.plugin.zoneActive[0], 0);
    // Had the loop of ones kept sounding or the input stayed ducked for even a short while, the
    // output would differ from the noise.
    EXPECT_TRUE (same (track.play (noise (1000)), noise (1000)));

    for (const auto& value : track.plugin.zoneEnvelopeHistory[0])
        EXPECT_EQ (value, 0.0f);
}

TEST (Preparation, KeepsRunningEnginesOnFreshSilenceUnlessTheBuffersShrink)
{
    for (const auto& [sampleRate, keepsRunning] :
         { std::pair { 48000.0, true }, { 96000.0, true }, { 44100.0, false } })
    {
        Track track;
        track.start();
        track.play (constant (380000), { { 370000, 0, 127 } });
        track.host.prepare (sampleRate);

        // The loop had captured 10000 of its 24000 samples.
        const auto output = track.play (constant (30000, 0.5f));
        EXPECT_EQ (track.plugin.zoneActive[0], 1);
        // A loop that runs on is still capturing here and lets the input of 0.5 through. After the
        // move to 44100 Hz the zone counts as held but gives silence.
        EXPECT_NEAR (output.getSample (0, 5000), keepsRunning ? 0.5f : 0.0f, 1e-4);
        // 10000 + 19000 samples into the loop is 5000 into its second pass. That part was captured
        // before the preparation, which has emptied it.
        EXPECT_NEAR (output.getSample (0, 19000), 0.0f, 1e-4);
    }
}

TEST (Preparation, AudioPassesThroughWhileUnprepared)
{
    Track track (kMonoToStereo);

    for (const auto sampleRate : { -1.0, 0.0, 1e12, std::nan ("") })
    {
        auto audio = constant (100);
        auto midi = midiOf ({ { 0, 0, 127 } });
        track.plugin.processBlock (audio, midi);

        EXPECT_EQ (audio.getSample (0, 99), 1.0f);
        EXPECT_EQ (audio.getSample (1, 99), 1.0f);
        EXPECT_TRUE (midi.isEmpty());

        // The rate takes effect in the next round's processBlock(), while the first round meets a
        // plug-in that was not prepared at all. The valid preparation in between means that an
        // unusable rate must also undo an earlier good one.
        track.plugin.prepareToPlay (48000.0, 512);
        track.plugin.prepareToPlay (sampleRate, 512);
    }
}

TEST (AudioPath, SurvivesARandomRunAndGivesTheInputBack)
{
    const double tempos[] { 120, 33.3, 999, 0, -120, 1e-300, 1e-30, 4e4, 7e5, 1e30, 1e300, kInfinity, std::nan ("") };
    const double sampleRates[] { 8000, 11025, 44100, 48000, 96000, 192000, 384000 };
    // The fixed seed repeats the same run each time, so the step number in a failure message leads
    // back to the same state.
    juce::Random random (20261226);

    for (const auto& variant : { kMono, kMonoToStereo, kStereo })
    {
        Track track (variant);
        track.host.prepare (48000.0);

        for (int step = 0; step < 4000; ++step)
        {
            const auto oneIn = [&] (int n) { return random.nextInt (n) == 0; };

            if (oneIn (150))
                track.host.prepare (sampleRates[random.nextInt ((int) std::size (sampleRates))]);

            if (oneIn (10))
                track.host.setTempo (tempos[random.nextInt ((int) std::size (tempos))]);

            if (oneIn (300))
                track.plugin.reset();

            track.plugin.getParameters()[random.nextInt (51)]->setValueNotifyingHost (random.nextFloat());
            track.plugin.zoneKeyRequest[(size_t) random.nextInt (12)] = oneIn (10) ? random.nextInt (3) : 0;

            auto audio = noise (oneIn (10) ? 0 : random.nextInt (1024));
            audio.setSize (variant.output.size(), audio.getNumSamples(), true);
            std::vector<Note> notes;

            // Positions go up to 1023 whatever the block's length, and notes up to 127, so the
            // host's clamping and the folding of octaves are exercised too.
            while (oneIn (3))
                notes.push_back ({ random.nextInt (1024), random.nextInt (128), oneIn (3) ? 0 : random.nextInt (128) });

            track.host.process (audio, midiOf (notes));
            ASSERT_TRUE (isFinite (audio) && displaysAreInRange (track)) << "step " << step;
        }

        // The run leaves an unknown set of zones held, so a release is requested for each of them.
        std::fill (track.plugin.zoneKeyRequest.begin(), track.plugin.zoneKeyRequest.end(), keyReleaseRequest);
        const auto input = noise (100000), output = track.play (input);

        // Just the last 1000 samples are compared. The 99000 before them give the gates and gains
        // time to settle, about a quarter of a second even at 384000 Hz.
        for (int i = 99000; i < 100000; ++i)
            ASSERT_NEAR (output.getSample (0, i), input.getSample (0, i), 1e-3);
    }
}
