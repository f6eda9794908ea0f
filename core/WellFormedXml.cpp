#include "core/WellFormedXml.h"

namespace vantorell
{
namespace
{

/** Walks over XML text and builds nothing. Each step moves past what it names, or returns false. */
class Scanner
{
public:
    explicit Scanner (const juce::String& text) : position (text.getCharPointer()) {}

    /** The text of the root element, without the prologue: a document type could define harmful entities. */
    juce::String findRootElement()
    {
        do
            position.incrementToEndOfWhitespace();
        while (skipCommentOrInstruction() || skipDocumentType());

        const auto start = position;
        return skipElement (0) ? juce::String (start, position) : juce::String();
    }

private:
    static constexpr int kMaximumDepth = 200;

    bool skip (const char* literal)
    {
        const auto length = (int) std::strlen (literal);

        if (position.compareUpTo (juce::CharPointer_ASCII (literal), length) != 0)
            return false;

        position += length;
        return true;
    }

    /** Without its closing this runs to the end of the text, where every further step fails. */
    bool skipSection (const char* opening, const char* closing)
    {
        if (! skip (opening))
            return false;

        while (! position.isEmpty() && ! skip (closing))
            ++position;

        return true;
    }

    bool skipCommentOrInstruction() { return skipSection ("<!--", "-->") || skipSection ("<?", "?>"); }

    bool skipDocumentType()
    {
        if (! skip ("<!DOCTYPE"))
            return false;

        for (int depth = 1; depth > 0 && ! position.isEmpty(); ++position)
            depth += (*position == '<') - (*position == '>');

        return true;
    }

    juce::String readUpToAnyOf (const char* delimiters)
    {
        const auto start = position;

        while (! position.isEmpty() && juce::CharPointer_ASCII (delimiters).indexOf (*position) < 0)
            ++position;

        return { start, position };
    }

    /** Reads a name and the blanks after it. Empty unless the name is valid. */
    juce::String readName()
    {
        const auto name = readUpToAnyOf (" \t\r\n=/>");
        position.incrementToEndOfWhitespace();
        return juce::XmlElement::isValidXmlName (name) ? name : juce::String();
    }

    /** One character of text, or one reference to a character. */
    bool skipCharacter()
    {
        if (position.isEmpty())
            return false;

        if (position.getAndAdvance() != '&')
            return true;

        if (! skip ("#"))
            return skip ("amp;") || skip ("lt;") || skip ("gt;") || skip ("quot;") || skip ("apos;");

        const auto isHex = skip ("x");
        const auto digits = readUpToAnyOf (";");

        if (digits.length() > 8 || ! digits.containsOnly (isHex ? "0123456789abcdefABCDEF" : "0123456789"))
            return false;

        const auto code = isHex ? digits.getHexValue32() : digits.getIntValue();
        return code > 0 && code <= 0x10ffff && skip (";");
    }

    bool skipAttribute()
    {
        if (readName().isEmpty() || ! skip ("="))
            return false;

        position.incrementToEndOfWhitespace();
        const auto* quote = *position == '"' ? "\"" : "'";

        if (! skip (quote))
            return false;

        while (! skip (quote))
            if (! skipCharacter())
                return false;

        position.incrementToEndOfWhitespace();
        return true;
    }

    bool skipContent (int depth)
    {
        if (*position != '<')
            return skipCharacter();

        return skipCommentOrInstruction() || skipSection ("<![CDATA[", "]]>") || skipElement (depth + 1);
    }

    bool skipElement (int depth)
    {
        const auto name = skip ("<") ? readName() : juce::String();

        if (name.isEmpty() || depth > kMaximumDepth)
            return false;

        while (! skip (">"))
        {
            if (skip ("/>"))
                return true;

            if (! skipAttribute())
                return false;
        }

        while (! skip ("</"))
            if (! skipContent (depth))
                return false;

        return readName() == name && skip (">");
    }

    juce::String::CharPointerType position;
};

} // namespace

std::unique_ptr<juce::XmlElement> parseWellFormedXml (const void* data, size_t numBytes)
{
    if (numBytes < 2 || numBytes > (size_t) std::numeric_limits<int>::max())
        return nullptr;

    if (! juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (data)
        && ! juce::CharPointer_UTF16::isByteOrderMarkBigEndian (data)
        && ! juce::CharPointer_UTF8::isValidString (static_cast<const char*> (data), (int) numBytes))
        return nullptr;

    const auto text = juce::String::createStringFromData (data, (int) numBytes);
    return juce::parseXML (Scanner (text).findRootElement());
}

} // namespace vantorell
