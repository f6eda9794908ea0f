/*
 * Keeps a private copy of a zone's level history and paints it as one path of vertical strokes
 * over a tinted plate.
 */
#include "editor/Vantorell_Canvas.h"

#include "editor/Vantorell_Colours.h"

namespace vantorell
{

Vantorell_Canvas::Vantorell_Canvas()
{
    setColour (lineColourId, Colours::grey);
    setColour (fillColourId, Colours::grey);
}

void Vantorell_Canvas::setEnvelope (const float* values)
{
    std::copy_n (values, envelope.size(), envelope.begin());
}

void Vantorell_Canvas::paint (juce::Graphics& g)
{
    const auto h = (float) getHeight();

    g.setColour (findColour (fillColourId).withAlpha (isActive != 0 ? 0.125f : 0.05f));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);

    // The bars stand half a pixel apart whatever the width, so at 70 pixels the newest eight are clipped.
    juce::Path bars;

    for (size_t i = 0; i < envelope.size(); ++i)
    {
        const auto x = 0.5f * (float) i;
        // At a height of 70, level 1 reaches 31.5 each way, from 3.25 to 66.75. Level 0 still
        // leaves half a pixel, so silence shows as a centre line.
        const auto reach = envelope[i] * h * 0.45f;
        bars.startNewSubPath (x, h / 2.0f - 0.25f - reach);
        bars.lineTo (x, h / 2.0f + 0.25f + reach);
    }

    g.setColour (findColour (lineColourId).withAlpha (1.0f));
    g.strokePath (bars, { 1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::square });
}

} // namespace vantorell
