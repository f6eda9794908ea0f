#pragma once

#include "core/Platform.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <list>

namespace vantorell
{

/** Reads and writes presets and the host's state, and knows which preset is current.

    The current preset is the file last loaded, saved or named by the host's state. It need not exist, and the
    parameters need not still equal it. A change message follows whenever it is set.

    The state and the path may be used from any thread but the audio thread. The rest is for the message thread.
*/
class PresetManager final : public juce::ChangeBroadcaster
{
public:
    /** Names the default preset as the current one, without reading it. */
    explicit PresetManager (juce::AudioProcessorValueTreeState&);

    /** Applies a preset and makes it current. A parameter that it lacks takes its default.
        Any other file changes nothing, and if it is another product's XML the user is told.
    */
    void loadPreset (const juce::File&);

    /** True if loadPreset() would apply this file. */
    static bool isPreset (const juce::File&);

    /** Writes the parameters' present values and makes the file current.
        If that fails the user is told, and an existing file is left as it was.
    */
    void savePreset (const juce::File&);

    /** Step through the current preset's folder by name, wrapping round. From a preset that is no longer there,
        they go to the default one.
    */
    void loadNextPreset();
    void loadPreviousPreset();

    /** The presets in the current preset's folder, unsorted. */
    juce::Array<juce::File> getPresetList() const;

    /** The name to show: no folder, no extension, and cut after 28 characters. */
    juce::String getCurrentPresetName() const;

    /** The path as it was set, which may have been on another platform. */
    juce::String getCurrentPresetPath() const;
    void setCurrentPresetPath (const juce::String& path);

    /** The current preset. For a path from another platform, that is its file name in the folder "User". */
    juce::File getCurrentPresetFile() const;

    /** Tells the user that a file is not a preset of this product. Returns at once. */
    void showAlertForPreset (const juce::String& presetName);

    /** Closes this instance's warnings, and no other's. They also go with the manager. */
    void closeWarnings();

    /** The parameters' present values and the current path, for the host to keep. */
    juce::XmlElement createStateXml();

    /** Applies what createStateXml() made. A null pointer and other products' XML are ignored. */
    void restoreStateXml (const juce::XmlElement*);

private:
    juce::XmlElement createRootWithParameters();
    void applyParameters (const juce::XmlElement& stateXml);
    void loadNeighbour (int offset);
    void showWarning (const juce::String& message);

    juce::AudioProcessorValueTreeState& parameters;

    juce::CriticalSection pathLock;
    juce::String currentPresetPath;

    std::list<platform::WarningBox> warnings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};

} // namespace vantorell
