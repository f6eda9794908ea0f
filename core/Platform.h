#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Where Windows, macOS and Linux differ, apart from the preset root in Vantorell_Constants.h.
namespace vantorell::platform
{

#if JUCE_WINDOWS || JUCE_MAC
/** Leads from where JUCE puts settings to where they belong. */
constexpr auto kSettingsFolderPrefix = "";
constexpr auto kSaveDialogAddsExtension = true;
#else
constexpr auto kSettingsFolderPrefix = ".config/";
constexpr auto kSaveDialogAddsExtension = false;
#endif

/** False for a relative path and for one written on another platform: juce::File accepts neither. */
bool isNativeAbsolutePath (const juce::String& path);

/** Joins letters and their accents, which the macOS file system stores apart. */
juce::String toPrecomposed (const juce::String& text);

/** Shows a file in the system's file browser. */
void reveal (const juce::File&);

/** A warning with an OK button, for the message thread. Making one returns at once.

    On Linux the box goes with this object. So it does on Windows from JUCE 7.0.9, except in its first moments (under
    60 ms in Wine), when the destructor may wait for the user instead. On Windows before that version, and always on
    macOS, it closes on its own button alone. On macOS JUCE would close the window without ending its modal loop,
    and leave the host in that loop with no button to press.
*/
class WarningBox
{
public:
    WarningBox (const juce::String& title, const juce::String& message);
    ~WarningBox();

private:
#if ! (JUCE_WINDOWS || JUCE_MAC)
    juce::Component::SafePointer<juce::AlertWindow> window; ///< Null once the user has dismissed it.
#elif JUCE_WINDOWS && JUCE_VERSION >= 0x070009
    juce::ScopedMessageBox nativeBox;
#endif

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WarningBox)
};

} // namespace vantorell::platform
