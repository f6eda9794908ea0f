#include "core/Platform.h"

namespace vantorell::platform
{

bool isNativeAbsolutePath (const juce::String& path)
{
#if JUCE_WINDOWS
    return path.substring (1).startsWithChar (':') || path.replaceCharacter ('/', '\\').startsWith ("\\\\");
#else
    return path.startsWithChar ('/') || path.startsWith ("~/");
#endif
}

juce::String toPrecomposed (const juce::String& text)
{
#if JUCE_MAC
    return text.convertToPrecomposedUnicode();
#else
    return text;
#endif
}

void reveal (const juce::File& file)
{
#if JUCE_WINDOWS || JUCE_MAC
    file.revealToUser();
#else
    // Here revealToUser() hands the folder's name to a shell, and runs the "folder" if it is a program.
    // The path may have come with somebody else's project.
    if (const auto folder = file.getParentDirectory(); folder.isDirectory())
        juce::ChildProcess().start (juce::StringArray { "xdg-open", folder.getFullPathName() }, 0);
#endif
}

} // namespace vantorell::platform
