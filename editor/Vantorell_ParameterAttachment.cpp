/*
 * Stands between a control and one parameter: normalised values go in, plain values come out to a
 * single listener. Edits belong between sendBeginGesture and sendEndGesture, which the host sees
 * as one gesture however deeply they nest.
 */
#include "editor/Vantorell_ParameterAttachment.h"

namespace vantorell
{

Vantorell_ParameterAttachment::Vantorell_ParameterAttachment (juce::AudioProcessorValueTreeState& valueTreeState,
                                                              const juce::String& parameterID)
    : parameter (valueTreeState.getParameter (parameterID))
{
    // An unknown ID gives a null parameter. No attachment is made then, and the methods fall back
    // to doing nothing or returning empty values.
    if (parameter != nullptr)
        attachment = std::make_unique<juce::ParameterAttachment> (*parameter, [this] (float value)
                                                                  { parameterChangeCallback (value); });
}

Vantorell_ParameterAttachment::~Vantorell_ParameterAttachment()
{
    // Cleared first, so that nothing below can call into a control that is being destroyed.
    listener = nullptr;

    // The count rises only while attached, so attachment exists here. One end suffices for any
    // depth.
    if (gestureDepth > 0)
        attachment->endGesture();
}

void Vantorell_ParameterAttachment::setListener (Vantorell_ParameterListener* newListener)
{
    listener = newListener;

    if (isAttached() && listener != nullptr)
        attachment->sendInitialUpdate();
}

void Vantorell_ParameterAttachment::sendBeginGesture()
{
    if (isAttached() && ++gestureDepth == 1)
        attachment->beginGesture();
}

void Vantorell_ParameterAttachment::sendEndGesture()
{
    // Two begins and two ends reach the host as one pair, and an unmatched end is ignored.
    if (gestureDepth > 0 && --gestureDepth == 0)
        attachment->endGesture();
}

void Vantorell_ParameterAttachment::setNormalisedValue (float normalisedValue)
{
    if (isAttached())
        attachment->setValueAsPartOfGesture (parameter->convertFrom0to1 (normalisedValue));
}

void Vantorell_ParameterAttachment::recallDefault()
{
    // The default is already normalised, so it takes the same path as a drag and needs an open
    // gesture too.
    if (isAttached())
        setNormalisedValue (parameter->getDefaultValue());
}

int Vantorell_ParameterAttachment::getNumSteps() const
{
    return isAttached() ? parameter->getNumSteps() : 0;
}

juce::String Vantorell_ParameterAttachment::getParameterID() const
{
    return isAttached() ? parameter->paramID : juce::String();
}

void Vantorell_ParameterAttachment::parameterChangeCallback (float value)
{
    // A continuous parameter keeps a NaN from the host. It counts as the default, as it does in the audio path.
    if (isAttached() && listener != nullptr)
        listener->parameterChanged (
            parameter, std::isnan (value) ? parameter->convertFrom0to1 (parameter->getDefaultValue()) : value);
}

} // namespace vantorell
