/*
 * Paints a pill around a string of its own, with colours that follow the hover and pressed states.
 */
#include "editor/Vantorell_TextButton.h"

#include "editor/Vantorell_Fonts.h"

namespace vantorell
{

Vantorell_TextButton::Vantorell_TextButton() : InstantButton ("Text")
{
    setColour (normalColourId, Colours::white);
    setColour (pressedColourId, Colours::grey);
}

void Vantorell_TextButton::setText (const juce::String& newText)
{
    displayText = newText;
    repaint();
}

void Vantorell_TextButton::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();

    g.setColour (isHovered ? Colours::darkHighlight : Colours::dark);
    // A radius of half the height makes the ends semicircles: 12 for a height of 24.
    g.fillRoundedRectangle (bounds, bounds.getHeight() * 0.5f);

    g.setColour (findPressedOrNormalColour());
    g.setFont (Fonts::titleFor (displayText));
    // The negative y lifts the text by two pixels.
    g.drawText (displayText, bounds.reduced (8.0f, 0.0f).withY (-2.0f), juce::Justification::centred);
}

} // namespace vantorell
