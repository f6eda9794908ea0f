/*
 * Synthesises a two-bar beat from text patterns, and can then lay held notes over it.
 * generateBeat() fixes the length from the tempo and mixes the voices one by one into the same
 * buffer. playEachZone() works on its result: it halves the buffer to find the bar, and lengthens
 * the song but not the audio.
 */
#include "host/Demo.h"

namespace standin
{
namespace
{

constexpr double kSampleRate = 48000.0;
// Two bars of sixteenths. addVoice() reads this many characters, so a pattern must not be shorter.
constexpr int kNumSteps = 32;

// One character per sixteenth note. A digit is a step of the scale.
constexpr auto kKick = "x.....x...x.....x.....x.x.x.....";
constexpr auto kSnare = "....x.......x.......x.......x..x";
constexpr auto kHat = "x.x.x.x.x.x.x.xxx.x.x.x.x.x.xxx.";
constexpr auto kBass = "0..0..0...1.2...0..0..3...2.1...";
constexpr auto kMelody = "0.1.2.3.4.5.6.7.5.3.4.2.6.4.7.5.";

double sine (double cycles)
{
    return std::sin (juce::MathConstants<double>::twoPi * cycles);
}

/** A minor pentatonic scale on A. */
double frequencyOf (char digit, int rootNote)
{
    // The table covers the digits 0 to 7. On root 69, '5' adds 12 and gives note 81, which is 880
    // Hz.
    constexpr int semitones[] { 0, 3, 5, 7, 10, 12, 15, 17 };
    return juce::MidiMessage::getMidiNoteInHertz (rootNote + semitones[digit - '0']);
}

/** Adds a decaying sound at each step of a pattern. Tails wrap round, so that the beat loops without a seam. */
template <typename Waveform>
void addVoice (juce::AudioBuffer<float>& audio, const char* pattern, double decaySeconds, double pan, Waveform waveform)
{
    const auto length = audio.getNumSamples();

    for (int step = 0; step < kNumSteps; ++step)
    {
        // A rest fails the condition at once and adds nothing. After eight decay times a sound is
        // down to about 0.0003 of its level.
        for (int i = 0; pattern[step] != '.' && i < 8.0 * decaySeconds * kSampleRate; ++i)
        {
            const auto t = i / kSampleRate;
            // The one-millisecond ramp keeps the start from clicking.
            const auto sample = waveform (t, pattern[step]) * std::min (1.0, t / 0.001) * std::exp (-t / decaySeconds);
            // Multiplying before dividing keeps rounding errors from adding up. With 192000
            // samples, step 31 starts at 186000, and its sample 6000 lands on 0.
            const auto position = (step * length / kNumSteps + i) % length;

            audio.addSample (0, position, (float) (sample * (1.0 - pan)));
            audio.addSample (1, position, (float) (sample * (1.0 + pan)));
        }
    }
}

} // namespace

Song generateBeat (std::optional<double> bpm)
{
    // The plug-in is told the real tempo, however odd, but the beat keeps to a length that can be rendered.
    const auto secondsPerBar = 240.0 / juce::jlimit (20.0, 1000.0, bpm.value_or (120.0));

    Song song;
    song.sampleRate = kSampleRate;
    // At 120 a bar lasts 2 s, or 96000 samples. Rounding before doubling keeps the length even, so
    // that it halves exactly.
    song.length = 2 * juce::roundToInt (secondsPerBar * kSampleRate);
    song.audio.setSize (2, song.length);
    song.audio.clear();

    // The fixed seed makes each run sound the same. Snare and hat draw from one generator, so the
    // order of the voices matters too.
    juce::Random random (1);
    const auto noise = [&] { return 2.0 * random.nextDouble() - 1.0; };

    // The pitch falls from 48 + 3 * 30 = 138 Hz towards 48 Hz.
    const auto kick = [] (double t, char) { return 0.45 * sine (48.0 * t + 3.0 * (1.0 - std::exp (-30.0 * t))); };
    const auto snare = [&] (double t, char) { return 0.2 * noise() + 0.15 * sine (185.0 * t); };
    const auto hat = [&] (double, char) { return 0.07 * noise(); };

    const auto tone = [] (int rootNote, double level)
    {
        return [=] (double t, char digit)
        {
            const auto cycles = frequencyOf (digit, rootNote) * t;
            return level * sine (cycles + 0.2 * sine (cycles));
        };
    };

    addVoice (song.audio, kKick, 0.1, 0.0, kick);
    addVoice (song.audio, kSnare, 0.06, 0.0, snare);
    addVoice (song.audio, kHat, 0.015, 0.4, hat);
    addVoice (song.audio, kBass, 0.15, 0.0, tone (33, 0.16));
    addVoice (song.audio, kMelody, 0.16, -0.3, tone (69, 0.1));
    return song;
}

std::vector<Cue> playEachZone (Song& beat)
{
    constexpr auto numZones = 12, middleC = 60;
    const auto bar = beat.audio.getNumSamples() / 2;
    std::vector<Cue> cues;

    for (int zone = 0; zone < numZones; ++zone)
    {
        // Zone 0 is held for bar 1, counted from 0, zone 1 for bar 3, and zone 11 for bar 23.
        const auto start = (2 * zone + 1) * bar;
        beat.notes.addEvent (juce::MidiMessage::noteOn (1, middleC + zone, 1.0f), start);
        beat.notes.addEvent (juce::MidiMessage::noteOff (1, middleC + zone), start + bar);
        cues.push_back ({ zone, start / beat.sampleRate, (start + bar) / beat.sampleRate });
    }

    // That makes 25 bars, the last of them left for the final note to die away.
    beat.length = (2 * numZones + 1) * bar;
    return cues;
}

} // namespace standin
