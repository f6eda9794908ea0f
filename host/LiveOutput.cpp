/*
 * Pulls the source through a resampler, driven by the device's callback or by this object's own
 * thread. The constructor picks one of the two for good.
 */
#include "host/LiveOutput.h"

#include <thread>

namespace standin
{

LiveOutput::LiveOutput (juce::AudioSource& source, double sourceSampleRate)
    : Thread ("Silent playback"),
      sampleRate (sourceSampleRate),
      resampler (&source, false)
{
    juce::AudioDeviceManager::AudioDeviceSetup wish;
    wish.sampleRate = sampleRate;
    devices.initialise (0, 2, nullptr, true, {}, &wish);

    if (auto* device = devices.getCurrentAudioDevice())
    {
        // Source samples per device sample: 48000 on a 96000 device gives 0.5.
        resampler.setResamplingRatio (sampleRate / device->getCurrentSampleRate());
        player.setSource (&resampler);
        devices.addAudioCallback (&player);
    }
    else
    {
        startThread();
    }
}

LiveOutput::~LiveOutput()
{
    // Waits without limit, as the thread uses members that are about to go.
    stopThread (-1);
    devices.removeAudioCallback (&player);
}

void LiveOutput::run()
{
    juce::AudioBuffer<float> block (2, 256);
    resampler.prepareToPlay (block.getNumSamples(), sampleRate);
    const auto start = std::chrono::steady_clock::now();

    for (juce::int64 played = block.getNumSamples(); ! threadShouldExit(); played += block.getNumSamples())
    {
        resampler.getNextAudioBlock (juce::AudioSourceChannelInfo (block));
        // Deadlines count from the start, so lateness does not add up.
        std::this_thread::sleep_until (start + std::chrono::duration<double> ((double) played / sampleRate));
    }
}

} // namespace standin
