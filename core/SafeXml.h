#pragma once

#include <juce_core/juce_core.h>

// Reading and writing XML that holds somebody's settings. JUCE's own functions are too trusting for that.
namespace vantorell
{

/** Reads the elements and attributes of a document, but not its text.

    Gives nothing if the root element is cut short, a closing tag doesn't match, or a name, a quotation or a reference
    is broken. That is less than XML demands: for example, whatever follows the root is ignored, and of two attributes
    of one name the last counts.

    juce::XmlDocument takes some truncated documents and any closing tag for good, which would load half a preset.
    It can also be made to hang, to read past the end of the text, or to exhaust the stack.
*/
std::unique_ptr<juce::XmlElement> parseWellFormedXml (const void* data, size_t numBytes);

/** A number as juce::var writes it, but with a full stop and no grouping whatever locale the host has set.

    JUCE writes numbers in the global C++ locale and reads them in the classic one, so 0.75 can come back as 0.
*/
juce::String toStoredText (double value);

/** Replaces a file with the document in JUCE's default text format, or returns false and leaves it as it was.

    XmlElement::writeTo() misses a write that a full disk cuts short, and puts the stump in place of the old file.
*/
bool writeWholeOrNotAtAll (const juce::XmlElement&, const juce::File&);

} // namespace vantorell
