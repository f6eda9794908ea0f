#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vantorell
{

/** Strokes lines, each through a list of points, in the style of all the editor's icons. */
void strokeIconLines (juce::Graphics&, std::initializer_list<std::initializer_list<juce::Point<float>>> lines);

/** Draws a knob's ring and the caption below it, and leaves `colour` as the current one. */
void drawKnobFrame (juce::Graphics&,
                    juce::Rectangle<float> bounds,
                    const juce::String& caption,
                    juce::Colour colour,
                    juce::Colour fill);

} // namespace vantorell
