#pragma once

#include <juce_graphics/juce_graphics.h>

/** The editor's fonts, from typefaces that are compiled in. For the message thread.

    They are made on first use, shared by all editors, and go when JUCE shuts down. As plain globals they would be
    made before JUCE is ready, which crashes the host while it loads the module.
*/
namespace vantorell::Fonts
{

const juce::Font& DINosaur();     ///< The book face.
const juce::Font& DINosaurBold(); ///< The bold face.

const juce::Font& label();    ///< Captions and mini controls.
const juce::Font& title();    ///< The tagline and the preset name.
const juce::Font& name();     ///< The product name.
const juce::Font& selector(); ///< Zone types.
const juce::Font& time();     ///< Sizes and key numbers.
const juce::Font& amount();   ///< Amounts.

/** The title font for a text of the user's: the system's face instead, if the text goes beyond Latin letters. */
juce::Font titleFor (const juce::String& text);

} // namespace vantorell::Fonts
