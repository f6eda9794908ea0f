/*
 * Draws shapes that the editor's controls have in common, straight into the caller's graphics
 * context.
 */
#include "editor/Drawing.h"

#include "editor/Vantorell_Fonts.h"

namespace vantorell
{

void strokeIconLines (juce::Graphics& g, std::initializer_list<std::initializer_list<juce::Point<float>>> lines)
{
    juce::Path path;

    for (const auto& points : lines)
    {
        // Each list needs at least one point, since the first is read without a test.
        path.startNewSubPath (*points.begin());
        std::for_each (points.begin() + 1, points.end(), [&] (auto point) { path.lineTo (point); });
    }

    g.strokePath (path, { 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

void drawKnobFrame (juce::Graphics& g,
                    juce::Rectangle<float> bounds,
                    const juce::String& caption,
                    juce::Colour colour,
                    juce::Colour fill)
{
    const auto w = bounds.getWidth(), h = bounds.getHeight();
    // Only the size of bounds counts, so the origin must be the frame's corner. At 60 by 60 the
    // ring ends at y = 42 and the caption starts at 46.
    const juce::Rectangle<float> ring { 10.0f, 2.0f, w - 20.0f, h - 20.0f };

    g.setColour (fill);
    g.fillEllipse (ring);

    g.setColour (colour);
    g.drawEllipse (ring, 2.0f);

    g.setFont (Fonts::label());
    g.drawText (caption, juce::Rectangle<float> { 0.0f, h - 14.0f, w, 14.0f }, juce::Justification::centred);
}

} // namespace vantorell
