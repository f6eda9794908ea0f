/*
 * Paints a key from its public members: a rounded plate, the number near the top and a dot when
 * lit.
 */
#include "editor/Vantorell_Button.h"

#include "editor/Vantorell_Fonts.h"

namespace vantorell
{

Vantorell_Button::Vantorell_Button() : InstantButton ("Key")
{
    setColour (dimColourId, Colours::grey);
    setColour (brightColourId, Colours::white);
}

void Vantorell_Button::paintButton (juce::Graphics& g, bool, bool)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    // White keys use this height too, so numbers and dots line up across the row. A key 90 high
    // gives 58, a text box 23 high and a dot centred at 29.
    const auto blackKeyHeight = std::trunc (h * 0.65f);

    g.setColour (findColour (isBlackKey ? dimColourId : brightColourId).withAlpha (isHovered ? 1.0f : 0.85f));
    g.fillRoundedRectangle (0.0f, 0.0f, w, isBlackKey ? blackKeyHeight : h, 3.0f);

    g.setColour (Colours::dark);
    g.setFont (Fonts::time());
    g.drawText (keyText, juce::Rectangle<float> { 0.0f, 0.0f, w, std::trunc (blackKeyHeight * 0.4f) },
                juce::Justification::centred);

    if (isLit != 0)
        g.fillEllipse (w / 2.0f - 3.0f, blackKeyHeight / 2.0f - 3.0f, 6.0f, 6.0f);
}

} // namespace vantorell
