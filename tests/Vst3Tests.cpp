/*
 * Checks the built plug-in from outside, through JUCE's VST3 hosting, so only what a host can see
 * is tested: descriptions, parameters, layouts, state, sound and editor. The tests build a
 * Vst3Host first and take instances from it, so instances are destroyed before the host that
 * loaded their module. Sound is judged by play(), which feeds constant levels and measures the
 * last block. The last test repeats the whole life cycle and asks the dynamic linker whether the
 * module has gone.
 */
#include "tests/support/Basics.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <dlfcn.h>

using namespace support;

namespace
{

/** Loads the built file as a host would. JUCE's host unloads a module only when JUCE itself shuts down. */
struct Vst3Host
{
    Vst3Host()
    {
        // The binary lies three levels deep, so three steps up lead to the bundle folder, which is
        // what the format scans.
        const auto bundle = juce::File (ZELVY_VST3_BINARY).getChildFile ("../../..");
        format.findAllTypesForFile (descriptions, bundle.getFullPathName());
    }

    std::unique_ptr<juce::AudioPluginInstance> createInstance()
    {
        return descriptions.isEmpty() ? nullptr : format.createInstanceFromDescription (*descriptions[0], 48000.0, 512);
    }

    // Declared first and so destroyed last: the format and the descriptions go while JUCE is still
    // running.
    juce::ScopedJuceInitialiser_GUI juceLibrary;
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
};

bool isModuleLoaded()
{
    // RTLD_NOLOAD finds the module only if it is already loaded, but a hit still adds a reference.
    // Without the dlclose, asking would itself keep the module in memory.
    auto* handle = dlopen (ZELVY_VST3_BINARY, RTLD_LAZY | RTLD_NOLOAD);
    return handle != nullptr && dlclose (handle) == 0;
}

/** Plays blocks of one value, with an event at the start of the first, and returns the last block's level. */
float play (juce::AudioPluginInstance& plugin, float input, int numBlocks, std::optional<juce::MidiMessage> event = {})
{
    juce::AudioBuffer<float> buffer (2, 512);

    for (int i = 0; i < numBlocks; ++i)
    {
        // Filled anew for each block, because processBlock overwrites its input with the output.
        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), input, 512);

        auto midi = i == 0 && event.has_value() ? juce::MidiBuffer (*event) : juce::MidiBuffer();
        plugin.processBlock (buffer, midi);
    }

    // For a constant signal the RMS is its absolute value, so the result compares directly with
    // the input level.
    return buffer.getRMSLevel (1, 0, 512);
}

} // namespace

TEST (Vst3, ShowsItsIdentityParametersAndLayouts)
{
    Vst3Host host;
    ASSERT_EQ (host.descriptions.size(), 1);
    EXPECT_EQ (host.descriptions[0]->name, "Zelvy");
    EXPECT_EQ (host.descriptions[0]->manufacturerName, "Vantorell");
    EXPECT_EQ (host.descriptions[0]->version, "1.0.0");

    const auto plugin = host.createInstance();
    ASSERT_NE (plugin, nullptr);
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_EQ (plugin->getLatencySamples(), 0);
    EXPECT_EQ (plugin->getTailLengthSeconds(), 0.0);

    juce::String shown, expected;

    for (auto* parameter : plugin->getParameters())
        shown << parameter->getName (100) << "=" << parameter->getText (parameter->getDefaultValue(), 100) << "\n";

    for (int zone = 1; zone <= 12; ++zone)
        for (const auto* text : { "Type=Loop", "Size N=1", "Size D=4", "Amount=4" })
            expected << juce::String::formatted ("Zone %02d ", zone) << text << "\n";

    EXPECT_EQ (shown, expected + "Gate Time=5.0 ms\nVelocity Sensitivity=0 %\nDry/Wet Mix=100 %\nBypass=Off\n");

    juce::StringArray layouts;

    for (const auto inputs : { 1, 2, 3, 6 })
        for (const auto outputs : { 1, 2, 3, 6 })
            if (plugin->checkBusesLayoutSupported ({ { juce::AudioChannelSet::canonicalChannelSet (inputs) },
                                                     { juce::AudioChannelSet::canonicalChannelSet (outputs) } }))
                layouts.add (juce::String (inputs) + ">" + juce::String (outputs));

    // Of the sixteen pairs, mono may widen to stereo, but stereo may not narrow to mono.
    EXPECT_EQ (layouts.joinIntoString (" "), "1>1 1>2 2>2");
}

TEST (Vst3, CarriesItsStateIntoANewInstance)
{
    Vst3Host host;
    const auto first = host.createInstance(), second = host.createInstance();
    ASSERT_TRUE (first != nullptr && second != nullptr);

    first->prepareToPlay (48000.0, 512);
    // With four parameters per zone, index 4 is the Type of Zone 02, and 1.0 selects its last
    // choice.
    first->getParameters()[4]->setValueNotifyingHost (1.0f);
    // A VST3 processor receives parameter changes with a process call, so one silent block
    // delivers this one before the state is read.
    play (*first, 0.0f, 1);

    juce::MemoryBlock state;
    first->getStateInformation (state);
    second->setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (second->getParameters()[4]->getCurrentValueAsText(), "Roll Down");
}

TEST (Vst3, IsLoadedPlayedShownAndUnloadedTwiceInOneProcess)
{
    for (int round = 0; round < 2; ++round)
    {
        {
            Vst3Host host;
            const auto plugin = host.createInstance();
            ASSERT_NE (plugin, nullptr);
            EXPECT_TRUE (isModuleLoaded());

            plugin->prepareToPlay (48000.0, 512);

            // Zone 1 loops half a second of the first level, which is still heard under the second.
            EXPECT_NEAR (play (*plugin, 0.5f, 50, juce::MidiMessage::noteOn (1, 60, 1.0f)), 0.5f, 1e-3);
            // The 50 blocks before were 25600 samples, more than the loop's 24000, so it holds
            // nothing but 0.5.
            EXPECT_NEAR (play (*plugin, 0.25f, 10), 0.5f, 1e-3);
            EXPECT_NEAR (play (*plugin, 0.25f, 10, juce::MidiMessage::noteOff (1, 60)), 0.25f, 1e-3);

            // Declared after the plug-in, so that it is deleted first.
            const std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
            ASSERT_NE (editor, nullptr);
            editor->addToDesktop (0);
            editor->setVisible (true);
            runMessageLoop (300);
            EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 976 486");
        }

        EXPECT_FALSE (isModuleLoaded());
    }
}
