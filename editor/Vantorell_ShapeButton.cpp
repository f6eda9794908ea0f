/*
 * Draws one of a few line icons, chosen by a stored number, over a background that appears on
 * hover. setShape() and addTo() change the state, and paint() reads it afresh each time.
 */
#include "editor/Vantorell_ShapeButton.h"

#include "editor/Drawing.h"

namespace vantorell
{

Vantorell_ShapeButton::Vantorell_ShapeButton() : InstantButton ("Shape")
{
    // Defaults, which addTo() replaces with the caller's pair.
    setColour (normalColourId, juce::Colours::white);
    setColour (pressedColourId, juce::Colours::grey);
}

void Vantorell_ShapeButton::setShape (int newShape)
{
    // The exchange stores the new shape and yields the old one, so setting the same shape again
    // costs no repaint.
    if (std::exchange (shape, newShape) != newShape)
        repaint();
}

void Vantorell_ShapeButton::addTo (juce::Component& parent,
                                   juce::Point<int> position,
                                   Shape newShape,
                                   juce::Colour normal,
                                   juce::Colour pressed,
                                   juce::Button::Listener& listener)
{
    // The chevrons, the plus and the exclamation mark have fixed coordinates that fit this size;
    // the corners follow the real size.
    setBounds (position.x, position.y, 20, 20);
    setShape (newShape);
    setColour (normalColourId, normal);
    setColour (pressedColourId, pressed);
    // The button keeps a pointer, so the listener must outlive it or be removed first.
    addListener (&listener);
    parent.addAndMakeVisible (this);
}

void Vantorell_ShapeButton::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();

    if (isHovered)
    {
        g.setColour (Colours::dark);
        g.fillRoundedRectangle (0.0f, 0.0f, w, h, 2.0f);
    }

    g.setColour (findPressedOrNormalColour());

    switch (shape)
    {
        // At 20 by 20 this runs from (7, 12) up to (7, 7) and across to (12, 7).
        case cornerTopLeft: strokeIconLines (g, { { { 7, h - 8 }, { 7, 7 }, { w - 8, 7 } } }); break;
        case cornerBottomRight: strokeIconLines (g, { { { 8, h - 7 }, { w - 7, h - 7 }, { w - 7, 8 } } }); break;
        case chevronLeft: strokeIconLines (g, { { { 11, 6 }, { 7, 10 }, { 11, 14 } } }); break;
        case chevronRight: strokeIconLines (g, { { { 9, 6 }, { 13, 10 }, { 9, 14 } } }); break;
        case plus: strokeIconLines (g, { { { 10, 6 }, { 10, 14 } }, { { 6, 10 }, { 14, 10 } } }); break;

        case exclamation:
            strokeIconLines (g, { { { 10, 6 }, { 10, 11 } } });
            g.fillEllipse (9.0f, 14.0f, 2.0f, 2.0f);
            break;

        // A number without a case, such as 5, leaves just the hover background.
        default: break;
    }
}

} // namespace vantorell
