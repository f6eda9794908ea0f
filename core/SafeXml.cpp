#include "core/SafeXml.h"

#include <iomanip>
#include <sstream>

namespace vantorell
{
namespace
{

/** Each step moves past what it names, or reports that it can't. A document type is skipped and never applied. */
class Parser
{
public:
    explicit Parser (const juce::String& text) : position (text.getCharPointer()) {}

    std::unique_ptr<juce::XmlElement> readDocument()
    {
        do
            position.incrementToEndOfWhitespace();
        while (skipCommentOrInstruction() || skipDocumentType());

        return readElement (0);
    }

private:
    // Far beyond any real document, and short of what would exhaust the stack or the user's patience.
    static constexpr int kMaximumDepth = 200, kMaximumAttributes = 1000;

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

    /** One character of text, or one reference to a character. 0 if there is neither. */
    juce::juce_wchar readCharacter()
    {
        if (! skip ("&"))
            return position.isEmpty() ? 0 : position.getAndAdvance();

        for (const auto& [name, character] :
             { std::pair { "amp;", '&' }, { "lt;", '<' }, { "gt;", '>' }, { "quot;", '"' }, { "apos;", '\'' } })
            if (skip (name))
                return (juce::juce_wchar) character;

        const auto isHex = skip ("#x");
        const auto digits = isHex || skip ("#") ? readUpToAnyOf (";") : juce::String();

        if (digits.length() > 8 || ! digits.containsOnly (isHex ? "0123456789abcdefABCDEF" : "0123456789")
            || ! skip (";"))
            return 0;

        // Beyond Unicode, because that is what JUCE writes for some file names that are not UTF-8.
        const auto code = isHex ? digits.getHexValue32() : digits.getIntValue();
        return code > 0 && code <= 0x3fffff ? (juce::juce_wchar) code : 0;
    }

    bool readAttribute (juce::XmlElement& element)
    {
        const auto name = readName();

        if (name.isEmpty() || ! skip ("=") || element.getNumAttributes() >= kMaximumAttributes)
            return false;

        position.incrementToEndOfWhitespace();
        const auto* quote = *position == '"' ? "\"" : "'";
        juce::MemoryOutputStream value;

        if (! skip (quote))
            return false;

        while (! skip (quote))
            if (const auto character = readCharacter(); character == 0 || ! value.appendUTF8Char (character))
                return false;

        element.setAttribute (name, value.toUTF8());
        position.incrementToEndOfWhitespace();
        return true;
    }

    /** Reads up to the name in the element's closing tag. */
    bool readContent (juce::XmlElement& element, int depth)
    {
        std::vector<std::unique_ptr<juce::XmlElement>> children;

        while (! skip ("</"))
        {
            if (skipCommentOrInstruction() || skipSection ("<![CDATA[", "]]>"))
                continue;

            if (*position == '<' ? children.emplace_back (readElement (depth + 1)) == nullptr : readCharacter() == 0)
                return false;
        }

        // Appending would walk the whole list for each one.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            element.prependChildElement (child->release());

        return true;
    }

    std::unique_ptr<juce::XmlElement> readElement (int depth)
    {
        const auto name = skip ("<") ? readName() : juce::String();

        if (name.isEmpty() || depth > kMaximumDepth)
            return nullptr;

        auto element = std::make_unique<juce::XmlElement> (name);

        while (! skip (">"))
        {
            if (skip ("/>"))
                return element;

            if (! readAttribute (*element))
                return nullptr;
        }

        if (readContent (*element, depth) && readName() == name && skip (">"))
            return element;

        return nullptr;
    }

    juce::String::CharPointerType position;
};

} // namespace

std::unique_ptr<juce::XmlElement> parseWellFormedXml (const void* data, size_t numBytes)
{
    // No document is shorter than "<a/>", and JUCE reads past the end of a byte-order mark that stands alone.
    if (numBytes < 4 || numBytes > (size_t) std::numeric_limits<int>::max())
        return nullptr;

    // What is neither UTF-8 nor UTF-16 is read as Windows-1252. Unless the document says so, that means damage.
    const auto text = juce::String::createStringFromData (data, (int) numBytes);

    const auto isReadable = juce::CharPointer_UTF8::isValidString (static_cast<const char*> (data), (int) numBytes)
                            || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (data)
                            || juce::CharPointer_UTF16::isByteOrderMarkBigEndian (data)
                            || text.containsIgnoreCase ("ISO-8859-1") || text.containsIgnoreCase ("Windows-1252");

    return isReadable ? Parser (text).readDocument() : nullptr;
}

juce::String toStoredText (double value)
{
    const auto print = [value] (auto notation, int numDecimals)
    {
        std::ostringstream stream;
        stream.imbue (std::locale::classic());
        stream << notation << std::setprecision (numDecimals) << value;
        return juce::String (stream.str());
    };

    // Sixteen significant digits, less the trailing zeros, and an exponent only for the very small and the very large.
    const auto scientific = print (std::scientific, 15);
    const auto exponent = scientific.fromFirstOccurrenceOf ("e", false, false).getIntValue();
    const auto isPlain = exponent == 0 || (std::abs (value) > 1e-5 && std::abs (value) < 1e6);

    const auto digits =
        (isPlain ? print (std::fixed, 15 - exponent) : scientific.upToFirstOccurrenceOf ("e", false, false))
            .trimCharactersAtEnd ("0");

    return digits + (digits.endsWithChar ('.') ? "0" : "") + (isPlain ? "" : "e" + juce::String (exponent));
}

bool writeWholeOrNotAtAll (const juce::XmlElement& xml, const juce::File& file)
{
    const juce::TemporaryFile temporary (file);

    return ! file.isDirectory() && xml.writeTo (temporary.getFile())
           && temporary.getFile().loadFileAsString() == xml.toString() && temporary.overwriteTargetFileWithTemporary();
}

} // namespace vantorell
