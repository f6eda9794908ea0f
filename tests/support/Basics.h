#pragma once

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace juce
{
inline void PrintTo (const String& text, std::ostream* stream)
{
    *stream << '"' << text.toRawUTF8() << '"';
}
} // namespace juce

namespace support
{

/** The running test's own home folder. */
inline juce::File home()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

/** Writes a file below the home folder, making its folders. */
inline juce::File writeFile (const juce::String& path, const std::string& content)
{
    const auto file = home().getChildFile (path);
    file.deleteFile();
    EXPECT_TRUE (file.create().wasOk());
    EXPECT_TRUE (file.appendData (content.data(), content.size()));
    return file;
}

inline void runMessageLoop (int milliseconds = 20)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Runs the message loop until the condition holds. The limit only keeps a failing test from hanging. */
template <typename Condition>
bool eventually (Condition condition)
{
    for (int i = 0; i < 2000 && ! condition(); ++i)
        runMessageLoop (10);

    return condition();
}

} // namespace support
