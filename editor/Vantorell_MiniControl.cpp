/*
 * Paints a caption and a value inside an outlined pill, which brightens on hover; value changes
 * and dragging come from the base class through a single attachment.
 */
#include "editor/Vantorell_MiniControl.h"

#include "editor/Vantorell_Colours.h"
#include "editor/Vantorell_Fonts.h"

namespace vantorell
{

Vantorell_MiniControl::Vantorell_MiniControl (juce::AudioProcessorValueTreeState& parameters,
                                              const juce::String& parameterID)
    : parameterAttachment (parameters, parameterID)
{
    parameterAttachment.setListener (this);
}

Vantorell_MiniControl::~Vantorell_MiniControl()
{
    parameterAttachment.setListener (nullptr);
}

void Vantorell_MiniControl::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();

    g.setColour (findColour (isHovered ? brightColourId : dimColourId));
    // At a height of 20 the outline is 17 high with a radius of 8, so its ends are nearly half
    // circles.
    g.drawRoundedRectangle (1.0f, 2.0f, w - 2.0f, h - 3.0f, h / 2.0f - 2.0f, 1.0f);

    g.setFont (Fonts::label());
    // At a width of 76 the value's box runs from 32 to 70 and the caption's from 6 to 44, leaving
    // 6 pixels free at either end.
    g.drawText (valueText, juce::Rectangle<float> { w / 2.0f - 6.0f, 0.0f, w / 2.0f, h }, juce::Justification::right);
    g.drawText (label, juce::Rectangle<float> { 6.0f, 0.0f, w / 2.0f, h }, juce::Justification::left);
}

void Vantorell_MiniControl::notifyListeners()
{
    listeners.callChecked (BailOutChecker (this), [this] (Listener& listener) { listener.miniControlChanged (this); });
}

} // namespace vantorell
