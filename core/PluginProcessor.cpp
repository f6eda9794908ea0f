/*
 * Replays the input through twelve gated zones and mixes them with the dry signal. For each host
 * block, processBlock() reads tempo and parameters once, turns notes and on-screen keys into one
 * pending note-on and note-off position per zone, then renders in pieces that fit the buffers.
 * Within a piece, zones, envelopes, displays and mix follow in that order, the later steps reading
 * what the earlier ones left in the shared buffers. Until prepareToPlay() has succeeded, blocks
 * merely pass through. Saved state travels separately, as XML in a binary container, by way of the
 * preset manager.
 */
#include "core/PluginProcessor.h"

#include "core/SafeXml.h"
#include "core/Vantorell_Constants.h"
#include "core/Vantorell_ParameterIDs.h"
#include "core/Vantorell_Parameters.h"

#include <optional>

using namespace vantorell;

namespace
{

// Below this range a fade or a grain is hardly a sample long, and above it a float can't count a capture's samples.
constexpr juce::Range<double> kUsableSampleRates { 1000.0, 2000000.0 };

constexpr float kDisplayPeriodSeconds = 0.0075f;
constexpr int kMaximumVelocity = 127;

/** Copies input, with 0 in place of NaN, infinity, and values so large that interpolating them would overflow.
    One such sample in a capture would return on every pass, and not even a closed gate could silence it.
*/
void copyFiniteSamples (float* destination, const float* source, int numSamples) noexcept
{
    // NaN fails every comparison, so this one test replaces it along with infinities and huge
    // values.
    std::transform (source, source + numSamples, destination, [] (float x) { return std::abs (x) < 1e30f ? x : 0.0f; });
}

// A note-on with velocity 0 ends up the same as a note-off, as MIDI prescribes.
struct ZoneNote
{
    size_t zone;
    int velocity; ///< 0 for a note-off.
};

/** Reads the bytes themselves, because a juce::MidiMessage allocates for system exclusive. */
std::optional<ZoneNote> readNote (const juce::MidiMessageMetadata& event) noexcept
{
    constexpr auto noteOff = 0x80, noteOn = 0x90;
    // The mask drops the channel, so all sixteen channels play the zones. An event of fewer than
    // three bytes becomes kind 0 and is rejected.
    const auto kind = event.numBytes >= 3 ? event.data[0] & 0xf0 : 0;

    if (kind != noteOn && kind != noteOff)
        return {};

    // Octaves repeat the zones: with twelve of them, notes 48 and 60 both reach zone 0, and note
    // 62 reaches zone 2.
    return ZoneNote { event.data[1] % kNumZones, kind == noteOn ? event.data[2] : 0 };
}

/** Opens JUCE's binary XML container as getXmlFromBinary() does, but with a parser that damaged text can't mislead. */
std::unique_ptr<juce::XmlElement> unpackState (const char* data, int sizeInBytes)
{
    // Four bytes of signature, then four of little-endian text length.
    constexpr auto headerSize = 8;

    if (sizeInBytes <= headerSize || std::memcmp (data, "VC2!", 4) != 0)
        return nullptr;

    const auto textLength = (int) juce::ByteOrder::littleEndianInt (data + 4);
    // The stored length is only a claim. If 100 bytes say that they hold 5000 of text, 92 are
    // parsed, and a negative length gives 0.
    return parseWellFormedXml (data + headerSize, (size_t) juce::jlimit (0, sizeInBytes - headerSize, textLength));
}

} // namespace

//==============================================================================
/** The factory that JUCE's plug-in clients call. The caller owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VantorellTemplateAudioProcessor();
}

VantorellTemplateAudioProcessor::VantorellTemplateAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    // The parameters must exist before the state tree is assigned, and before findRawValues()
    // dereferences their values.
    for (auto& parameter : createParameters())
        parameters.createAndAddParameter (std::move (parameter));

    parameters.state = juce::ValueTree (kStateType);

    findRawValues();
    // The pending positions start out as 0, which is a real sample. Unless they are set to
    // kNoPosition here, the first block would trigger every zone.
    releaseAllZones();
}

// Runs in the constructor, before any state can be restored, so the values read here as fallbacks
// for NaN are still the parameters' defaults.
void VantorellTemplateAudioProcessor::findRawValues()
{
    const auto find = [this] (const juce::String& id) { return parameters.getRawParameterValue (id); };
    const auto findContinuous = [&] (const juce::String& id) {
        return RawValues::Continuous { find (id), *find (id) };
    };

    for (size_t zone = 0; zone < kNumZones; ++zone)
    {
        const auto& ids = kZoneParameterIDs[zone];
        rawValues.zones[zone] = { find (ids.type), find (ids.sizeN), find (ids.sizeD), find (ids.amount) };
    }

    rawValues.gateTime = findContinuous (kParameter_GateTime);
    rawValues.velocitySensitivity = findContinuous (kParameter_VelocitySensitivity);
    rawValues.dryWetMix = findContinuous (kParameter_DryWetMix);
}

const juce::String VantorellTemplateAudioProcessor::getName() const
{
    return kProductName;
}

// Mono to stereo is the one accepted layout with more outputs than inputs, and spreadMonoInput()
// relies on that.
bool VantorellTemplateAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto input = layout.getMainInputChannelSet();
    const auto output = layout.getMainOutputChannelSet();

    return (input == mono && (output == mono || output == stereo)) || (input == stereo && output == stereo);
}

void VantorellTemplateAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    copyXmlToBinary (presetManager.createStateXml(), destination);
}

void VantorellTemplateAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // A wrong signature arrives here as null. The temporary owner keeps the XML alive until the
    // call returns.
    presetManager.restoreStateXml (unpackState (static_cast<const char*> (data), sizeInBytes).get());
}

//==============================================================================
void VantorellTemplateAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // The rate is tested first, so an unusable one, NaN included, never reaches the size
    // calculation. At least one sample is requested, because a blockSize of 0 would mean "not
    // allocated" and would stop processBlock()'s loop from advancing.
    if (! kUsableSampleRates.contains (sampleRate)
        || ! buffers.allocate (getCaptureBlockSize (sampleRate), std::max (1, maximumExpectedSamplesPerBlock)))
    {
        // Note-offs go unseen while the audio only passes through, so no zone may stay held.
        buffers.release();
        reset();
        return;
    }

    // Must be read before prepare() below, which may change it.
    const auto previousCapacity = historyBuffer.capacity;
    historyBuffer.prepare (sampleRate, buffers.historyBlock);

    // Running engines carry on, unless their positions may now lie beyond the buffers.
    if (historyBuffer.capacity < previousCapacity)
        zoneEngines.fill (ZoneEngines());

    // Each zone has a capture block of its own, but all share one history and one generator.
    // Nothing here releases a zone, so a note that is held across a new preparation stays held.
    for (size_t zone = 0; zone < kNumZones; ++zone)
    {
        zoneEngines[zone].prepare (sampleRate, buffers.zoneCaptureBuffer[zone], historyBuffer, sliceCountGenerator);
        zoneGates[zone].prepare ((float) sampleRate);
        zoneFollowers[zone].prepare ((float) sampleRate);
    }

    dryGainSmoother.prepare ((float) sampleRate);
    wetSmoother.prepare ((float) sampleRate);
    // Samples between two display entries, rounded down: 330.75 becomes 330 at 44100 Hz. The
    // lowest usable rate, 1000 Hz, still gives 7.
    displayPeriod = (juce::int64) (sampleRate * (double) kDisplayPeriodSeconds);
}

// The engines keep their contents. They fall silent because every zone is released and its gate
// jumps to its target, which is then 0, instead of fading.
void VantorellTemplateAudioProcessor::reset()
{
    wetSmoother.jumpPending = true;
    dryGainSmoother.jumpPending = true;

    for (size_t zone = 0; zone < kNumZones; ++zone)
    {
        zoneGates[zone].jumpPending = true;
        zoneFollowers[zone].state = 0.0f;
        std::fill (zoneEnvelopeHistory[zone].begin(), zoneEnvelopeHistory[zone].end(), 0.0f);
    }

    releaseAllZones();
}

// Leaves zoneKeyRequest alone, so an on-screen key press that is still waiting takes effect in the
// next processed block. noteOnGain can stay too, as it is read only when a note-on is pending.
void VantorellTemplateAudioProcessor::releaseAllZones() noexcept
{
    std::fill (zoneActive.begin(), zoneActive.end(), 0);
    noteOnPosition.fill (kNoPosition);
    noteOffPosition.fill (kNoPosition);
    velocityGain.fill (0.0f);
}

//==============================================================================
void VantorellTemplateAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto numSamples = buffer.getNumSamples();
    // Comes before the test for buffers, so that a mono input reaches both outputs even when the
    // audio only passes through.
    spreadMonoInput (buffer);

    if (buffers.isAllocated())
    {
        // Read once, so that all pieces of a long block agree. Note positions count from the start
        // of the host's block, which is why render() is given start. With a blockSize of 512, a
        // block of 1200 is rendered from 0, 512 and 1024, the last piece having 176 samples.
        const auto block = readBlockValues();
        scheduleNotes (midi, numSamples, block.velocitySensitivity);

        // Not every format's client prepares again before a block that is longer than it announced.
        for (int start = 0; start < numSamples; start += buffers.blockSize)
            render (buffer, start, std::min (buffers.blockSize, numSamples - start), block);
    }

    midi.clear();
}

void VantorellTemplateAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    spreadMonoInput (buffer);

    // The position only marks the zone for the loop below, where releaseZone() clears it again.
    for (const auto event : midi)
        if (const auto note = readNote (event); note.has_value() && note->velocity == 0)
            noteOffPosition[note->zone] = 0;

    // No fade is heard now, and one that was left for later would sound when the bypass ends. So each ends here.
    for (size_t zone = 0; zone < kNumZones; ++zone)
    {
        // Set anew for each zone, because a failed exchange overwrites it with what it found. Only
        // a release is taken: a press stays in place for the first block after the bypass.
        int request = keyReleaseRequest;

        if (zoneKeyRequest[zone].compare_exchange_strong (request, noKeyRequest)
            || noteOffPosition[zone] != kNoPosition)
        {
            noteOnPosition[zone] = kNoPosition; // An empty block may have left one.
            releaseZone (zone);
        }

        // Applies also to zones that were released before the bypass and were still fading.
        if (zoneActive[zone] == 0)
            zoneGates[zone].jumpTo (0.0f);
    }

    // While any zone is still held the dry gain stays as it is, since that zone goes on replacing
    // the dry signal after the bypass.
    if (std::find (zoneActive.begin(), zoneActive.end(), 1) == zoneActive.end())
        dryGainSmoother.jumpTo (1.0f);

    midi.clear();
}

void VantorellTemplateAudioProcessor::spreadMonoInput (juce::AudioBuffer<float>& buffer) const noexcept
{
    if (getTotalNumOutputChannels() > getTotalNumInputChannels())
        buffer.copyFrom (1, 0, buffer, 0, 0, buffer.getNumSamples());
}

// The play head, its position and the tempo may each be absent, and every such case ends at the
// default.
float VantorellTemplateAudioProcessor::readTempo() const
{
    if (const auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            if (const auto bpm = position->getBpm())
                return (float) *bpm;

    return kDefaultBpm;
}

VantorellTemplateAudioProcessor::BlockValues VantorellTemplateAudioProcessor::readBlockValues()
{
    const auto bpm = readTempo();
    // Published for other threads, and read back by triggerZone() within the same block.
    currentBpm = bpm;

    BlockValues block;
    // Percentages become factors from 0 to 1, and milliseconds become seconds.
    block.velocitySensitivity = rawValues.velocitySensitivity.read() * 0.01f;
    block.gateSeconds = rawValues.gateTime.read() * 0.001f;
    block.wetTarget = rawValues.dryWetMix.read() * 0.01f;

    for (size_t zone = 0; zone < kNumZones; ++zone)
    {
        const auto& raw = rawValues.zones[zone];
        block.zoneType[zone] = (ZoneType) (int) *raw.type;
        block.zoneAmount[zone] = (int) *raw.amount;
        // A whole note is four beats, so a size of 1/4 lasts 0.5 seconds at 120 BPM and 1 second
        // at 60.
        block.zoneSeconds[zone] = *raw.sizeN * kWholeNoteSecondsAtOneBpm / (bpm * *raw.sizeD);
    }

    return block;
}

//==============================================================================
void VantorellTemplateAudioProcessor::scheduleNotes (const juce::MidiBuffer& midi,
                                                     int numSamples,
                                                     float velocitySensitivity) noexcept
{
    // In a block of 256 samples an event at 300 moves to 255. In an empty block every event moves
    // to 0 and, as nothing is rendered, waits there for the next block's first sample.
    const auto schedule = [&] (const juce::MidiMessageMetadata& event)
    {
        // Not every format's client keeps events within the block, and a note-off that is never reached would stick.
        const auto position = std::max (0, std::min (event.samplePosition, numSamples - 1));

        if (const auto note = readNote (event))
            scheduleNote (note->zone, position, note->velocity, velocitySensitivity);
    };

    // The on-screen keys count as events at sample 0, after the host's. Adding them to its buffer could allocate.
    const auto later = midi.findNextSamplePosition (1);
    // Each zone has one slot for each kind of event, and the last one written wins. Taken after
    // the whole MIDI buffer, a key request would replace a later event's position with 0.
    std::for_each (midi.begin(), later, schedule);
    takeKeyRequests (velocitySensitivity);
    std::for_each (later, midi.end(), schedule);
}

void VantorellTemplateAudioProcessor::takeKeyRequests (float velocitySensitivity) noexcept
{
    for (size_t zone = 0; zone < kNumZones; ++zone)
    {
        // Reading and clearing in one atomic step loses no request that the editor writes
        // meanwhile. If a key is pressed and released between two blocks, only the release is
        // found.
        const auto request = zoneKeyRequest[zone].exchange (noKeyRequest);

        if (request == keyPressRequest || request == keyReleaseRequest)
            scheduleNote (zone, 0, request == keyPressRequest ? kMaximumVelocity : 0, velocitySensitivity);
    }
}

// Must be called in order of time. A second event of the same kind in a block replaces the first,
// so of two note-ons for one zone only the later is played.
void VantorellTemplateAudioProcessor::scheduleNote (size_t zone,
                                                    int position,
                                                    int velocity,
                                                    float velocitySensitivity) noexcept
{
    // velocityGain is left alone: the note that is held must sound as it does right up to this event's own sample.
    if (velocity == 0)
    {
        noteOffPosition[zone] = position;
        return;
    }

    // Sensitivity blends between full gain and gain in proportion to velocity. Velocity 64 gives 1
    // at sensitivity 0, about 0.75 at 0.5 and about 0.5 at 1.
    noteOnGain[zone] =
        ((float) velocity * (1.0f / kMaximumVelocity)) * velocitySensitivity + (1.0f - velocitySensitivity);
    noteOnPosition[zone] = position;

    // Where one note ends on the sample that the next begins, the zone is retriggered and stays held.
    if (noteOffPosition[zone] == position)
        noteOffPosition[zone] = kNoPosition;
}

//==============================================================================
void VantorellTemplateAudioProcessor::render (juce::AudioBuffer<float>& buffer,
                                              int start,
                                              int numSamples,
                                              const BlockValues& block) noexcept
{
    const auto isStereo = getTotalNumOutputChannels() > 1;

    // The input is copied out first because mixChannel() writes its result over the same samples.
    copyFiniteSamples (buffers.dryLeft, buffer.getReadPointer (0, start), numSamples);

    if (isStereo)
        copyFiniteSamples (buffers.dryRight, buffer.getReadPointer (1, start), numSamples);
    else
        juce::FloatVectorOperations::clear (buffers.dryRight.get(), numSamples);

    wetSmoother.fill (buffers.wetCurve, numSamples, block.wetTarget);
    // The order matters: followEnvelopes() reads the zone outputs made here,
    // updateDisplayHistory() reads the envelope curves made from those, and mixChannel() needs the
    // zone outputs and both gain curves.
    renderZones (block, start, numSamples);
    followEnvelopes (numSamples, isStereo);
    updateDisplayHistory (numSamples);
    mixChannel (0, buffer.getWritePointer (0, start), numSamples);

    if (isStereo)
        mixChannel (1, buffer.getWritePointer (1, start), numSamples);
}

void VantorellTemplateAudioProcessor::renderZones (const BlockValues& block, int start, int numSamples) noexcept
{
    dryGainSmoother.setGateTime (block.gateSeconds);

    // With the same coefficient everywhere, the zones fade in and out at the rate at which the dry
    // signal makes way for them.
    for (auto& gate : zoneGates)
        gate.coefficient = dryGainSmoother.coefficient;

    for (int s = 0; s < numSamples; ++s)
    {
        const auto inputLeft = buffers.dryLeft[s], inputRight = buffers.dryRight[s];
        // Written before any trigger, so the position that triggerZone() passes on is taken with
        // this sample already stored.
        historyBuffer.write ({ inputLeft, inputRight });
        auto dryTarget = 1.0f;

        for (size_t zone = 0; zone < kNumZones; ++zone)
        {
            // Note-on is tested before note-off, so a note that starts and ends on one sample is
            // released at once and can't stick.
            if (start + s == noteOnPosition[zone])
                triggerZone (zone, block);

            if (start + s == noteOffPosition[zone])
                releaseZone (zone);

            const auto isActive = zoneActive[zone] != 0;
            // A released zone's gate glides towards 0 while its engine goes on rendering, which
            // makes the fade-out audible. For the same reason no zone is skipped when it is
            // inactive.
            const auto gate = zoneGates[zone].step (isActive ? velocityGain[zone] : 0.0f);
            const auto output = gate * zoneEngines[zone].renderSample (block.zoneType[zone], inputLeft, inputRight);

            buffers.zoneOutputLeft[zone][s] = output.left;
            buffers.zoneOutputRight[zone][s] = output.right;

            // One held zone is enough to mute the dry signal, whatever its velocity.
            if (isActive)
                dryTarget = 0.0f;
        }

        buffers.dryGainCurve[s] = dryGainSmoother.step (dryTarget);
    }
}

// If the zone is already held, the engine starts afresh but the gate glides on from its present
// level to the new velocity's gain.
void VantorellTemplateAudioProcessor::triggerZone (size_t zone, const BlockValues& block) noexcept
{
    noteOnPosition[zone] = kNoPosition;
    velocityGain[zone] = noteOnGain[zone];
    zoneActive[zone] = 1;
    zoneEngines[zone].trigger (block.zoneType[zone], block.zoneSeconds[zone], block.zoneAmount[zone],
                               historyBuffer.writePosition, currentBpm);
}

// Only clears the flag. The fade follows from the gate's new target in renderZones(), whereas
// processBlockBypassed() makes the gate jump.
void VantorellTemplateAudioProcessor::releaseZone (size_t zone) noexcept
{
    noteOffPosition[zone] = kNoPosition;
    zoneActive[zone] = 0;
}

void VantorellTemplateAudioProcessor::followEnvelopes (int numSamples, bool isStereo) noexcept
{
    // In mono the right side is silent, so the sum is the left side alone.
    const auto scale = isStereo ? 0.5f : 1.0f;

    // Each step waits for the one before it, so the twelve go side by side: gathered like this, they vectorise.
    for (int s = 0; s < numSamples; ++s)
    {
        PerZone<float> levels;

        // Opposite sides cancel: 0.5 on the left and -0.5 on the right reach the follower as 0.
        // Equal sides of 0.5 reach it as 0.5 once scaled.
        for (size_t zone = 0; zone < kNumZones; ++zone)
            levels[zone] = buffers.zoneOutputLeft[zone][s] + buffers.zoneOutputRight[zone][s];

        for (size_t zone = 0; zone < kNumZones; ++zone)
            levels[zone] = zoneFollowers[zone].step (scale * levels[zone]);

        for (size_t zone = 0; zone < kNumZones; ++zone)
            buffers.zoneEnvelopeCurve[zone][s] = levels[zone];
    }
}

void VantorellTemplateAudioProcessor::updateDisplayHistory (int numSamples) noexcept
{
    for (int s = 0; s < numSamples; ++s)
    {
        // The entry takes the level at this one sample, not an average over the period.
        if (displayCounter == 0)
        {
            for (size_t zone = 0; zone < kNumZones; ++zone)
            {
                auto& row = zoneEnvelopeHistory[zone];

                // Moves every entry one place towards the front and drops the oldest. The elements
                // are atomic one by one, not as a row, so a reader may briefly see one value
                // twice.
                for (size_t i = 0; i + 1 < row.size(); ++i)
                    row[i] = row[i + 1].load();

                // Curved upwards, so that quiet material still shows.
                const auto headroom = 1.0f - buffers.zoneEnvelopeCurve[zone][s];
                // A level of 0.1 shows as 0.19 and 0.5 as 0.75, while 0 and 1 stay as they are.
                row.back() = 1.0f - headroom * headroom;
            }
        }

        // Not a test for equality, because a new preparation at a lower rate can leave the counter
        // beyond the shorter period.
        if (++displayCounter >= displayPeriod)
            displayCounter = 0;
    }
}

void VantorellTemplateAudioProcessor::mixChannel (int channel, float* destination, int numSamples) noexcept
{
    const auto isLeft = channel == 0;
    const float* dry = isLeft ? buffers.dryLeft : buffers.dryRight;
    float* mix = isLeft ? buffers.mixLeft : buffers.mixRight;
    float* output = isLeft ? buffers.outputLeft : buffers.outputRight;

    // The mix starts as the dry signal, faded by a curve that both channels share.
    juce::FloatVectorOperations::multiply (mix, buffers.dryGainCurve.get(), dry, numSamples);

    // Added without asking which zones are active, since released ones may still be fading.
    for (const auto& zoneOutput : isLeft ? buffers.zoneOutputLeft : buffers.zoneOutputRight)
        juce::FloatVectorOperations::add (mix, zoneOutput.get(), numSamples);

    // At a wet value of 0 this is the dry signal and at 1 the mix. With dry 0.4, mix 0.8 and wet
    // 0.25 it gives 0.5.
    for (int s = 0; s < numSamples; ++s)
        output[s] = dry[s] + (mix[s] - dry[s]) * buffers.wetCurve[s];

    juce::FloatVectorOperations::copy (destination, output, numSamples);
}
