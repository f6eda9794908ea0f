#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vantorell
{

namespace Colours
{
extern const juce::Colour background, white, grey, darkGrey, dark, darkHighlight, whiteKey, blackKey;

/** The darker two are the same blue, more transparent. */
extern const juce::Colour blue, darkBlue, darkerBlue;
} // namespace Colours

/** Through these, whoever places a control gives it its colours. */
enum ColourIds
{
    normalColourId = 0x2000100,  ///< A shape or text button.
    pressedColourId = 0x2000101, ///< The same while a mouse button is held on it.
    dimColourId = 0x2000300,     ///< A control's lesser details, or a black key.
    brightColourId = 0x2000301,  ///< A control's outline and text, or a white key.
    lineColourId = 0x2000400,    ///< An envelope display's bars.
    fillColourId = 0x2000401     ///< An envelope display's plate.
};

} // namespace vantorell
