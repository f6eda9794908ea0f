/*
 * Checks what a host learns about the plug-in and how the plug-in prepares for the blocks it is
 * given. The identifiers are compared while compiling, and the rest runs against a registration or
 * a Track.
 */
#include "tests/support/Track.h"

using namespace support;

// Projects find the plug-in by these, and no host on Linux shows them.
static_assert (JucePlugin_AAXManufacturerCode == 0x564e544c, "VNTL");
static_assert (JucePlugin_AAXProductId == 0x7a6c7679, "zlvy");
static_assert (JucePlugin_AAXCategory == 0x30);
static_assert (std::string_view (JUCE_STRINGIFY (JucePlugin_AAXIdentifier)) == "com.vantorell.zelvy");

TEST (Hosting, RegistersThreeVariantsWithMidiInput)
{
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    const auto registration = standin::registerPlugin();

    EXPECT_EQ (registration.name, "Zelvy");
    EXPECT_TRUE (registration.hasMidiInput);
    EXPECT_FALSE (registration.hasMidiOutput);
    EXPECT_EQ (registration.variants, (std::vector { kMono, kMonoToStereo, kStereo }));
}

TEST (Hosting, RefusesAMissingInputAndTwoChannelsThatAreNotStereo)
{
    const Track track;
    const auto pair = juce::AudioChannelSet::discreteChannels (2);

    // Two discrete channels are as many as stereo has, so the layout is refused by channel type
    // and not by count.
    EXPECT_FALSE (track.plugin.isBusesLayoutSupported ({ { pair }, { pair } }));
    EXPECT_FALSE (track.plugin.isBusesLayoutSupported ({ {}, { juce::AudioChannelSet::stereo() } }));
}

TEST (Hosting, PreparesForAtLeast1024SamplesAndAgainBeforeALongerBlock)
{
    Track track;
    track.start();
    track.play (constant (64));
    EXPECT_EQ (track.plugin.getBlockSize(), 1024);

    // 3000 exceeds the 1024 prepared at first, so the size must grow before the block runs.
    track.play (constant (3000), {}, 3000);
    EXPECT_EQ (track.plugin.getBlockSize(), 3000);
}
