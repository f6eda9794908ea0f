#pragma once

#include "editor/InstantButton.h"

namespace vantorell
{

/** A pill with one line of text. */
class Vantorell_TextButton final : public InstantButton<juce::TextButton>
{
public:
    Vantorell_TextButton();

    /** Sets what is shown, which is separate from juce::Button's own text. */
    void setText (const juce::String&);
    const juce::String& getText() const noexcept { return displayText; }

    void paint (juce::Graphics&) override;

private:
    juce::String displayText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vantorell_TextButton)
};

} // namespace vantorell
