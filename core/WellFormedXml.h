#pragma once

#include <juce_core/juce_core.h>

namespace vantorell
{

/** Parses UTF-8 or UTF-16 from a file or a host, and gives nothing unless it holds a complete, well-formed element.

    juce::XmlDocument alone is too trusting for that. It takes some truncated documents and any closing tag for good,
    which would load half a preset, and it can be made to read past the end of the text or to exhaust the stack.
*/
std::unique_ptr<juce::XmlElement> parseWellFormedXml (const void* data, size_t numBytes);

} // namespace vantorell
