#pragma once

#include "tests/support/Basics.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <sys/resource.h>

#include <csignal>
#include <locale>

namespace support
{

inline const juce::String kPresetRoot = ".local/share/Vantorell/Zelvy/Presets";
inline const juce::String kSettingsPath = ".config/Vantorell/Zelvy/Zelvy.settings";

/** A hand-written preset that sets the mix alone. */
inline std::string presetWithMix (int mix)
{
    return R"(<Vantorell product="Zelvy"><Parameters><PARAM id="Dry/Wet Mix" value=")" + std::to_string (mix)
           + R"("/></Parameters></Vantorell>)";
}

inline std::string settingsWith (const std::string& name, const std::string& value)
{
    return R"(<PROPERTIES><VALUE name=")" + name + R"(" val=")" + value + R"("/></PROPERTIES>)";
}

/** Closes the open warning boxes, and returns their titles and messages. */
inline juce::String dismissWarnings()
{
    juce::String text;

    while (auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()))
    {
        text << box->getDescription();
        box->exitModalState (0);
        runMessageLoop();
    }

    return text;
}

/** Cuts every write short meanwhile, as a full disk would. */
template <typename Action>
void withFullDisk (Action action)
{
    rlimit original {};
    getrlimit (RLIMIT_FSIZE, &original);
    const rlimit small { 40, original.rlim_max };

    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &small);
    action();
    setrlimit (RLIMIT_FSIZE, &original);
}

/** Meanwhile the global C++ locale writes 1234.5 as "1.2.3.4,5". The action must leave it so. */
template <typename Action>
void withDecimalComma (Action action)
{
    struct Punctuation final : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\1"; }
    };

    const std::locale hosts (std::locale::classic(), new Punctuation());
    const auto original = std::locale::global (hosts);
    action();
    EXPECT_TRUE (std::locale::global (original) == hosts);
}

struct ProgramResult
{
    juce::uint32 exitCode;
    juce::String output; ///< Both streams.
};

inline ProgramResult runProgram (const juce::StringArray& command)
{
    juce::ChildProcess process;
    EXPECT_TRUE (process.start (command));
    const auto output = process.readAllProcessOutput();
    EXPECT_TRUE (process.waitForProcessToFinish (-1));

    // The run of this test must fail on the child's assertions as on its own.
    if (output.contains ("JUCE Assertion") || output.contains ("Leaked objects"))
        ADD_FAILURE() << output;

    return { process.getExitCode(), output };
}

/** Installs into the test's own home folder, as run.sh does. */
inline void installPresets()
{
    EXPECT_EQ (runProgram ({ ZELVY_CMAKE, "--install", ZELVY_BUILD_DIR, "--component", "presets" }).exitCode, 0u);
}

} // namespace support
