/*
 * Creates two embedded typefaces and the sizes derived from them, then hands them out by
 * reference. The accessors go through one lazily made FontSet, so the first call pays for loading.
 * Their references hold until JUCE deletes the set at shutdown and should not be kept beyond that.
 */
#include "editor/Vantorell_Fonts.h"

#include <BinaryData.h>
#include <juce_events/juce_events.h>

namespace vantorell::Fonts
{
namespace
{

struct FontSet final : private juce::DeletedAtShutdown
{
    // Clears the singleton's static pointer, which would otherwise still point at the deleted set.
    ~FontSet() override { clearSingletonInstance(); }

    const juce::Font book { juce::Typeface::createSystemTypefaceFor (BinaryData::BarlowRegular_ttf,
                                                                     BinaryData::BarlowRegular_ttfSize) };
    const juce::Font bold { juce::Typeface::createSystemTypefaceFor (BinaryData::BarlowSemiBold_ttf,
                                                                     BinaryData::BarlowSemiBold_ttfSize) };

    // Members are initialised in the order of declaration, so book and bold must stay above the
    // fonts made from them.
    const juce::Font label = book.withPointHeight (10.0f);
    const juce::Font title = book.withPointHeight (13.0f);
    const juce::Font name = bold.withPointHeight (13.0f);
    const juce::Font selector = bold.withPointHeight (14.0f);
    const juce::Font time = bold.withPointHeight (12.0f);
    const juce::Font amount = bold.withPointHeight (13.0f);

    // This singleton variant takes no lock, which is why the fonts belong to one thread.
    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (FontSet)
};

JUCE_IMPLEMENT_SINGLETON (FontSet)

} // namespace

const juce::Font& DINosaur()
{
    return FontSet::getInstance()->book;
}

const juce::Font& DINosaurBold()
{
    return FontSet::getInstance()->bold;
}

const juce::Font& label()
{
    return FontSet::getInstance()->label;
}

const juce::Font& title()
{
    return FontSet::getInstance()->title;
}

const juce::Font& name()
{
    return FontSet::getInstance()->name;
}

const juce::Font& selector()
{
    return FontSet::getInstance()->selector;
}

const juce::Font& time()
{
    return FontSet::getInstance()->time;
}

const juce::Font& amount()
{
    return FontSet::getInstance()->amount;
}

juce::Font titleFor (const juce::String& text)
{
    // JUCE draws a box for a letter that the embedded face lacks, and has no way to ask which those are.
    constexpr juce::juce_wchar lastLatinLetter = 0x17e;
    // These marks lie above the limit but do not force the system's face.
    const juce::String punctuation (L"\u2013\u2014\u2018\u2019\u201c\u201d\u2026\u20ac");

    // One character decides for the whole text: é (0xe9) passes, a Cyrillic Ж (0x416) switches the
    // font. The point height stays that of the title, and an empty text gets the title font.
    for (auto character = text.getCharPointer(); ! character.isEmpty(); ++character)
        if (*character > lastLatinLetter && ! punctuation.containsChar (*character))
            return juce::Font().withPointHeight (title().getHeightInPoints());

    return title();
}

} // namespace vantorell::Fonts
