/*
 * Turns a click on either half of the control into one step of a single parameter. Painting and
 * clicking both go by getHalf(), so the lit chevron is the one that a click would use. Stepping
 * and hover tracking come from the base class.
 */
#include "editor/Vantorell_Selector.h"

#include "editor/Drawing.h"
#include "editor/Vantorell_Colours.h"
#include "editor/Vantorell_Fonts.h"

namespace vantorell
{

Vantorell_Selector::Vantorell_Selector (juce::AudioProcessorValueTreeState& parameters, const juce::String& parameterID)
    : parameterAttachment (parameters, parameterID)
{
    valueText = "0";
    // Attached after the placeholder is set, because this call reports the current value and the
    // placeholder would overwrite its text.
    parameterAttachment.setListener (this);
}

Vantorell_Selector::~Vantorell_Selector()
{
    parameterAttachment.setListener (nullptr);
}

void Vantorell_Selector::mouseMove (const juce::MouseEvent& event)
{
    hoveredHalf = getHalf (event);
    repaint();
}

void Vantorell_Selector::mouseEnter (const juce::MouseEvent& event)
{
    // The half left over from the last visit may be the wrong one by now.
    hoveredHalf = getHalf (event);
    ValueControl::mouseEnter (event);
}

void Vantorell_Selector::mouseDown (const juce::MouseEvent& event)
{
    // Five choices lie 1 / (5 - 1) = 0.25 apart. The division needs at least two.
    const auto step = 1.0f / (float) (parameterAttachment.getNumSteps() - 1);
    stepBy (getHalf (event) == Half::upper ? step : -step);
}

void Vantorell_Selector::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();

    g.setColour (findColour (brightColourId));
    g.setFont (Fonts::selector());
    g.drawText (valueText, juce::Rectangle<float> { 0.0f, -2.0f, w, h }, juce::Justification::centred);

    const auto drawChevron = [&] (Half half, float baseY, float tipY)
    {
        g.setColour (findColour (isHovered && hoveredHalf == half ? brightColourId : dimColourId));
        strokeIconLines (g, { { { w / 2.0f - 4.0f, baseY }, { w / 2.0f, tipY }, { w / 2.0f + 4.0f, baseY } } });
    };

    // The tip lies nearer the edge than the base, so the upper chevron points up and the lower one
    // down.
    drawChevron (Half::upper, 11.0f, 7.0f);
    drawChevron (Half::lower, h - 11.0f, h - 7.0f);
}

Vantorell_Selector::Half Vantorell_Selector::getHalf (const juce::MouseEvent& event) const
{
    // The middle itself counts as lower: at a height of 40, 19.9 is upper and 20 is lower.
    return event.position.y >= (float) getHeight() * 0.5f ? Half::lower : Half::upper;
}

void Vantorell_Selector::notifyListeners()
{
    listeners.callChecked (BailOutChecker (this), [this] (Listener& listener) { listener.selectorChanged (this); });
}

} // namespace vantorell
