/*
 * Fills an audio callback from a song that repeats without end. Each request is cut into blocks; a
 * block gets its stretch of audio and its notes, is processed in place in the output buffer, and
 * moves the song position on for the next one.
 */
#include "host/SongPlayer.h"

namespace standin
{

SongPlayer::SongPlayer (const Song& songToPlay, PluginInstance& pluginToUse) : song (songToPlay), plugin (pluginToUse)
{
    blockNotes.ensureSize ((size_t) song.notes.data.size());
    plugin.setTempo (song.bpm);
    plugin.prepare (song.sampleRate);

    // Starts the gains at their targets, so that the song does not open with a dip.
    plugin.getProcessor().reset();
}

void SongPlayer::getNextAudioBlock (const juce::AudioSourceChannelInfo& output)
{
    const auto numChannels = song.audio.getNumChannels();

    for (int done = 0; done < output.numSamples;)
    {
        const auto audioPosition = position % song.audio.getNumSamples();
        // With 300 samples of audio in a song of 1000, the blocks are 256, 44, 256, 44, 256, 44
        // and 100 long, so that none runs over the end of the audio or of the song.
        const auto length = std::min ({ kBlockSize, output.numSamples - done, song.length - position,
                                        song.audio.getNumSamples() - audioPosition });

        juce::AudioBuffer<float> block (output.buffer->getArrayOfWritePointers(), numChannels,
                                        output.startSample + done, length);

        for (int channel = 0; channel < numChannels; ++channel)
            block.copyFrom (channel, 0, song.audio, channel, audioPosition, length);

        blockNotes.clear();

        // Covers the first block as well as each new round, since position wraps to 0 exactly at
        // the song's end.
        if (position == 0)
            nextNote = song.notes.begin();

        for (; nextNote != song.notes.end() && (*nextNote).samplePosition < position + length; ++nextNote)
            blockNotes.addEvent ((*nextNote).getMessage(), (*nextNote).samplePosition - position);

        plugin.process (block, blockNotes);

        for (int channel = numChannels; channel < output.buffer->getNumChannels(); ++channel)
            output.buffer->copyFrom (channel, output.startSample + done, block, 0, 0, length);

        position = (position + length) % song.length;
        done += length;
    }
}

} // namespace standin
