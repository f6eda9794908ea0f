/*
 * Turns mouse drags, clicks and wheel moves into parameter changes. A control first changes its
 * own normalised value, then sends it through the attachment between a begin and an end gesture.
 * Changes of the parameter come back through parameterChanged, which replaces both the value and
 * its text.
 */
#include "editor/ParameterControl.h"

#include "editor/Vantorell_Colours.h"

namespace vantorell
{

ParameterControl::ParameterControl()
{
    setColour (dimColourId, Colours::grey);
    setColour (brightColourId, Colours::white);
}

void ParameterControl::storeValue (float& destination, float newValue)
{
    destination = juce::jlimit (0.0f, 1.0f, newValue);
    repaint();
}

void ParameterControl::follow (const Vantorell_ParameterAttachment& attachment,
                               const juce::RangedAudioParameter& changed,
                               float plainValue,
                               float& normalisedValue,
                               juce::String& text)
{
    if (changed.paramID == attachment.getParameterID())
    {
        // The text is made from the stored value, after the clamp. Setting it after the repaint
        // call is early enough, because repaint only marks the area for later painting.
        storeValue (normalisedValue, changed.convertTo0to1 (plainValue));
        text = changed.getText (normalisedValue, 100);
    }
}

//==============================================================================
bool VerticalDrag::startDrag (const juce::MouseEvent& event,
                              std::initializer_list<Vantorell_ParameterAttachment*> toReset)
{
    lastMouseY = event.position.y;
    // A reset sends its gestures here in full. The flag stays set until endDrag, so that mouseUp
    // does not end a gesture that mouseDown never began.
    resetHeld = event.getNumberOfClicks() > 1 || event.mods.isAltDown();

    if (resetHeld)
    {
        for (auto* attachment : toReset)
        {
            attachment->sendBeginGesture();
            attachment->recallDefault();
            attachment->sendEndGesture();
        }
    }

    return ! resetHeld;
}

std::optional<float> VerticalDrag::continueDrag (const juce::MouseEvent& event)
{
    if (resetHeld)
        return {};

    // y grows downwards, so old minus new is positive for a rise: from 120 to 110 gives 10, which
    // a dragged value turns into 0.04.
    return std::exchange (lastMouseY, event.position.y) - event.position.y;
}

//==============================================================================
void ValueControl::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    constexpr auto coarseStep = 0.25f, fineStep = 0.025f;
    // A reversed wheel is turned back, so the same finger movement raises the value under either
    // system setting. A delta of 0.2 gives 0.05, or 0.005 with Shift.
    stepBy ((wheel.isReversed ? -wheel.deltaY : wheel.deltaY) * (event.mods.isShiftDown() ? fineStep : coarseStep));
}

void ValueControl::stepBy (float normalisedChange)
{
    // Clamps before sending, so the parameter gets a value in range: 0.98 plus 0.05 goes out as 1.
    setValue (value + normalisedChange);

    auto& attachment = getEditedAttachment();
    attachment.sendBeginGesture();
    attachment.setNormalisedValue (value);
    attachment.sendEndGesture();

    // Comes last, since no member may be touched once a listener has deleted the control.
    notifyListeners();
}

void ValueControl::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    follow (getEditedAttachment(), *parameter, plainValue, value, valueText);
}

//==============================================================================
void DraggedValueControl::mouseDown (const juce::MouseEvent& event)
{
    if (startDrag (event, { &getEditedAttachment() }))
        getEditedAttachment().sendBeginGesture();

    notifyListeners();
}

void DraggedValueControl::mouseDrag (const juce::MouseEvent& event)
{
    constexpr auto changePerPixel = 0.004f;

    if (const auto rise = continueDrag (event))
    {
        setValue (value + *rise * changePerPixel);
        getEditedAttachment().setNormalisedValue (value);
    }

    notifyListeners();
}

void DraggedValueControl::mouseUp (const juce::MouseEvent&)
{
    if (endDrag())
        getEditedAttachment().sendEndGesture();

    notifyListeners();
}

} // namespace vantorell
