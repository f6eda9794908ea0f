#include "editor/Vantorell_Editor.h"
#include "tests/support/Track.h"

#include <benchmark/benchmark.h>

using namespace vantorell;

namespace
{

constexpr double kSampleRate = 48000.0;
constexpr int kBlockSize = 256;

/** The plug-in on a stereo track that plays noise. */
struct NoiseTrack : support::Track
{
    NoiseTrack()
    {
        // The noise's two sides partly cancel in the displays, and short bars would flatter the time to paint them.
        input.applyGain (3.0f);
        host.prepare (kSampleRate);
    }

    void pressAllKeys() { std::fill (plugin.zoneKeyRequest.begin(), plugin.zoneKeyRequest.end(), keyPressRequest); }

    /** Unlike play(), this allocates nothing, so that only the plug-in is timed. */
    void playNoise (int numSamples)
    {
        for (; numSamples > 0; numSamples -= kBlockSize)
        {
            juce::AudioBuffer<float> block (work.getArrayOfWritePointers(), 2, std::min (numSamples, kBlockSize));

            for (int channel = 0; channel < 2; ++channel)
                block.copyFrom (channel, 0, input, channel, 0, block.getNumSamples());

            host.process (block, {});
        }
    }

    juce::AudioBuffer<float> input = support::noise (kBlockSize), work { 2, kBlockSize };
};

/** Times playing so many samples after each start(), and reports that as a share of their duration. */
template <typename Start>
void measureLoad (benchmark::State& state, NoiseTrack& track, int numSamples, Start start)
{
    const auto begin = juce::Time::getMillisecondCounterHiRes();

    for ([[maybe_unused]] auto iteration : state)
    {
        start();
        track.playNoise (numSamples);
    }

    const auto seconds = (juce::Time::getMillisecondCounterHiRes() - begin) / 1000.0;
    state.counters["percent_of_real_time"] = 100.0 * seconds / ((double) state.iterations() * numSamples / kSampleRate);
}

void noZoneEverTriggered (benchmark::State& state)
{
    NoiseTrack track;
    measureLoad (state, track, 94 * kBlockSize, [] {});
}

void twelveZonesHeld (benchmark::State& state)
{
    // Pressed again after two seconds, so that Stop and Rewind don't spend the run at rest.
    NoiseTrack track;
    track.useAllTypes();
    measureLoad (state, track, 375 * kBlockSize, [&] { track.pressAllKeys(); });
}

void twelveLongReversedCopies (benchmark::State& state)
{
    NoiseTrack track;

    for (const auto& ids : kZoneParameterIDs)
    {
        track.set (ids.type, (float) ZoneType::reverse);
        track.set (ids.sizeN, 4);
        track.set (ids.sizeD, 1);
    }

    // Just as long as the copies of eight seconds take to build.
    measureLoad (state, track, 8 * (int) kSampleRate / ReversingEngine::kCopyChunkLength,
                 [&] { track.pressAllKeys(); });
}

void oneEditorRefresh (benchmark::State& state)
{
    NoiseTrack track;
    track.pressAllKeys();
    track.playNoise (2 * (int) kSampleRate); // Twelve loops, for long enough to fill their displays.

    // The panel without the outer editor, which would read the user's zoom.
    Vantorell_EditorInfo info { nullptr };
    Vantorell_Editor panel (track.plugin, info);
    panel.setSize (info.width, info.height);

    juce::RectangleList<int> repainted;

    for (auto* child : panel.getChildren())
        if (dynamic_cast<Vantorell_Canvas*> (child) != nullptr || dynamic_cast<Vantorell_Button*> (child) != nullptr)
            repainted.add (child->getBounds());

    juce::Image image (juce::Image::RGB, info.width, info.height, true, juce::SoftwareImageType());

    for ([[maybe_unused]] auto iteration : state)
    {
        panel.timerCallback();

        juce::Graphics g (image);
        g.reduceClipRegion (repainted);
        g.fillAll (Colours::background);
        panel.paintEntireComponent (g, false);
    }
}

void reportBestRun (benchmark::internal::Benchmark* run)
{
    run->Unit (benchmark::kMillisecond)
        ->ComputeStatistics ("best", [] (const auto& runs) { return *std::min_element (runs.begin(), runs.end()); })
        ->DisplayAggregatesOnly();
}

} // namespace

BENCHMARK (noZoneEverTriggered)->Apply (reportBestRun);
BENCHMARK (twelveZonesHeld)->Apply (reportBestRun);
BENCHMARK (twelveLongReversedCopies)->Apply (reportBestRun);
BENCHMARK (oneEditorRefresh)->Apply (reportBestRun);

BENCHMARK_MAIN();
