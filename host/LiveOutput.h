#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

namespace standin
{

/** For as long as it exists, plays a source in real time: to the default sound device, or else to nowhere. */
class LiveOutput final : private juce::Thread
{
public:
    LiveOutput (juce::AudioSource&, double sourceSampleRate);
    ~LiveOutput() override;

    bool isAudible() const { return devices.getCurrentAudioDevice() != nullptr; }

private:
    /** Without a device, the clock sets the pace. */
    void run() override;

    const double sampleRate;
    juce::ResamplingAudioSource resampler;
    juce::AudioSourcePlayer player;
    juce::AudioDeviceManager devices;
};

} // namespace standin
