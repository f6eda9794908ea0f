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

WarningBox::WarningBox (const juce::String& title, const juce::String& message)
{
    constexpr auto icon = juce::MessageBoxIconType::WarningIcon;

#if ! (JUCE_WINDOWS || JUCE_MAC)
    // NativeMessageBox shows this same window, but keeps it to itself, and on JUCE 7.0.9 may wait for the user.
    window = juce::LookAndFeel::getDefaultLookAndFeel().createAlertWindow (title, message, juce::translate ("OK"), {},
                                                                           {}, icon, 1, nullptr);
    window->enterModalState (true, nullptr, true);
#elif JUCE_WINDOWS && JUCE_VERSION >= 0x070009
    nativeBox = juce::NativeMessageBox::showScopedAsync (juce::MessageBoxOptions::makeOptionsOk (icon, title, message),
                                                         [] (int) {});
#else
    juce::NativeMessageBox::showMessageBoxAsync (icon, title, message);
#endif
}

WarningBox::~WarningBox()
{
#if ! (JUCE_WINDOWS || JUCE_MAC)
    // Merely dismissed, it would wait for a message that never comes if the host now unloads the module.
    window.deleteAndZero();
#endif
}

} // namespace vantorell::platform
