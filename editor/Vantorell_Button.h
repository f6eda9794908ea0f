#pragma once

#include "editor/InstantButton.h"

namespace vantorell
{

/** A zone's piano key. Whoever sets its members repaints it. */
class Vantorell_Button final : public InstantButton<juce::Button>
{
public:
    Vantorell_Button();

    juce::String keyText;
    int isLit = 0; ///< Nonzero draws a dot.
    bool isBlackKey = false;

private:
    void paintButton (juce::Graphics&, bool, bool) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vantorell_Button)
};

} // namespace vantorell
