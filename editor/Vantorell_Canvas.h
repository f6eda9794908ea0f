#pragma once

#include "core/Zones.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vantorell
{

/** A zone's envelope display: its recent level as mirrored bars, oldest on the left. Whoever updates it repaints it. */
class Vantorell_Canvas final : public juce::Component
{
public:
    Vantorell_Canvas();

    /** Copies kEnvelopeHistoryLength values from 0 to 1, oldest first. */
    void setEnvelope (const float* values);

    void paint (juce::Graphics&) override;

    int isActive = 0; ///< Nonzero brightens the plate.

private:
    std::array<float, kEnvelopeHistoryLength> envelope {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vantorell_Canvas)
};

} // namespace vantorell
