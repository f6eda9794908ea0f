#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace vantorell
{

/** The user's preferences, kept in a file across instances and restarts. For the message thread.

    The file is read once, on first use. One that exists but can't be read is never overwritten.
*/
class PreferenceManager
{
public:
    PreferenceManager();

    /** Tries once more to write a change that could not be written before. */
    ~PreferenceManager();

    /** A stored text that is no number reads as 0. */
    double getPreference (const juce::String& key, double defaultValue);

    /** Writes the file at once if the value has changed. */
    void setPreference (const juce::String& key, double value);

private:
    void saveIfNeeded();

    const juce::String makerName = "Vantorell";
    const juce::String productName = "Zelvy";
    juce::ApplicationProperties applicationProperties;
    juce::PropertiesFile* changedSettings = nullptr; ///< The user's, once a preference has been set.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreferenceManager)
};

} // namespace vantorell
