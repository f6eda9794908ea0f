/*
 * Lets one vertical drag edit either of two parameters, drawn as one number above a bar and one
 * below it. A press picks the half and opens a gesture on its attachment, moves change the cached
 * normalised value and send it on, and the release closes the gesture. Values come back through
 * parameterChanged, which offers each report to both halves.
 */
#include "editor/Vantorell_RatioKnob.h"

#include "editor/Drawing.h"
#include "editor/Vantorell_Colours.h"
#include "editor/Vantorell_Fonts.h"

namespace vantorell
{

Vantorell_RatioKnob::Vantorell_RatioKnob (juce::AudioProcessorValueTreeState& parameters,
                                          const juce::String& numeratorID,
                                          const juce::String& denominatorID)
    : numeratorAttachment (parameters, numeratorID),
      denominatorAttachment (parameters, denominatorID)
{
    // Each call reports the current value at once, so both halves are up to date when the
    // constructor ends.
    numeratorAttachment.setListener (this);
    denominatorAttachment.setListener (this);
}

Vantorell_RatioKnob::~Vantorell_RatioKnob()
{
    // The texts are declared after the attachments and so are destroyed before them. A report
    // arriving then would be handed a dead string.
    numeratorAttachment.setListener (nullptr);
    denominatorAttachment.setListener (nullptr);
}

void Vantorell_RatioKnob::mouseDown (const juce::MouseEvent& event)
{
    if (startDrag (event, { &numeratorAttachment, &denominatorAttachment }))
    {
        // The half must be chosen before getDraggedAttachment() reads it. At a height of 100 the
        // bar is at 40, so a press at 39 takes the upper number and one at 40 the lower.
        dragTarget = event.position.y < getBarY() ? DragTarget::upper : DragTarget::lower;
        getDraggedAttachment().sendBeginGesture();
    }

    notifyListeners();
}

void Vantorell_RatioKnob::mouseDrag (const juce::MouseEvent& event)
{
    constexpr auto changePerPixel = 0.002f;

    // The target is none until a first drag starts, and getDraggedAttachment() would take that for
    // the lower half.
    if (const auto rise = continueDrag (event); rise.has_value() && dragTarget != DragTarget::none)
    {
        auto& value = dragTarget == DragTarget::upper ? numeratorValue : denominatorValue;
        // A rise of 50 adds 0.1, so the full range takes 500.
        storeValue (value, value + *rise * changePerPixel);
        getDraggedAttachment().setNormalisedValue (value);
    }

    notifyListeners();
}

void Vantorell_RatioKnob::mouseUp (const juce::MouseEvent&)
{
    if (endDrag())
        getDraggedAttachment().sendEndGesture();

    notifyListeners();
}

void Vantorell_RatioKnob::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    drawKnobFrame (g, bounds, label, findColour (brightColourId),
                   isHovered ? findColour (dimColourId) : juce::Colours::transparentBlack);

    g.fillRoundedRectangle (22.0f, getBarY(), bounds.getWidth() - 44.0f, 2.0f, 1.0f);

    g.setFont (Fonts::time());
    // At a height of 100 this centres the upper number on 31 and the lower on 50, either side of
    // the bar.
    g.drawText (numeratorText, bounds.reduced (10.0f).withY (-9.0f), juce::Justification::centred);
    g.drawText (denominatorText, bounds.reduced (10.0f), juce::Justification::centred);
}

void Vantorell_RatioKnob::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    follow (numeratorAttachment, *parameter, plainValue, numeratorValue, numeratorText);
    follow (denominatorAttachment, *parameter, plainValue, denominatorValue, denominatorText);
}

Vantorell_ParameterAttachment& Vantorell_RatioKnob::getDraggedAttachment()
{
    return dragTarget == DragTarget::upper ? numeratorAttachment : denominatorAttachment;
}

void Vantorell_RatioKnob::notifyListeners()
{
    // The checker ends the round if a listener deletes this knob.
    listeners.callChecked (BailOutChecker (this), [this] (Listener& listener) { listener.ratioKnobChanged (this); });
}

} // namespace vantorell
