#pragma once

#include "host/PluginInstance.h"
#include "host/Song.h"

namespace standin
{

/** Plays a song through the plug-in, round and round, at the song's own sample rate. */
class SongPlayer final : public juce::AudioSource
{
public:
    static constexpr int kBlockSize = 256;

    /** Prepares the plug-in, whose output must have as many channels as the song. */
    SongPlayer (const Song&, PluginInstance&);

    /** Fills a buffer of at least as many channels as the song. A mono song goes to all of them. */
    void getNextAudioBlock (const juce::AudioSourceChannelInfo&) override;

    void prepareToPlay (int, double) override {}
    void releaseResources() override {}

private:
    const Song& song;
    PluginInstance& plugin;
    juce::MidiBuffer blockNotes;
    juce::MidiBufferIterator nextNote; ///< Kept, because a search would start from the first note for every block.
    int position = 0;
};

} // namespace standin
