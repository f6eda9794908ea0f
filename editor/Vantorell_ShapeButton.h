#pragma once

#include "editor/InstantButton.h"

namespace vantorell
{

/** An icon button, drawn for 20 by 20 pixels. */
class Vantorell_ShapeButton final : public InstantButton<juce::TextButton>
{
public:
    enum Shape
    {
        cornerTopLeft = 0,
        cornerBottomRight = 1,
        chevronLeft = 2,
        chevronRight = 3,
        plus = 4,
        exclamation = 6
    };

    Vantorell_ShapeButton();

    /** Takes one of the Shape values. */
    void setShape (int newShape);

    /** Gives the button its place, look and listener, and shows it on a parent. */
    void addTo (juce::Component& parent,
                juce::Point<int> position,
                Shape,
                juce::Colour normal,
                juce::Colour pressed,
                juce::Button::Listener&);

    void paint (juce::Graphics&) override;

private:
    int shape = cornerTopLeft;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vantorell_ShapeButton)
};

} // namespace vantorell
