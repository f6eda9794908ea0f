/*
 * Defines the shared palette as alpha, red, green, blue: the three blues differ in alpha alone, at
 * 0xff, 0x20 (about 13 percent) and 0x10 (about 6 percent).
 */
#include "editor/Vantorell_Colours.h"

namespace vantorell::Colours
{

const juce::Colour background { 0xff2a2a2a };
const juce::Colour white { 0xffdcdcdc };
const juce::Colour grey { 0xff808080 };
const juce::Colour darkGrey { 0xff505050 };
const juce::Colour dark { 0xff303030 };
const juce::Colour darkHighlight { 0xff363636 };
const juce::Colour whiteKey { 0xffe8e8e8 };
const juce::Colour blackKey { 0xff6e6e6e };
const juce::Colour blue { 0xff52b4eb };
const juce::Colour darkBlue { 0x2052b4eb };
const juce::Colour darkerBlue { 0x1052b4eb };

} // namespace vantorell::Colours
