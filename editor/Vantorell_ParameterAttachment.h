#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vantorell
{

/** How a control hears of its parameters. */
class Vantorell_ParameterListener
{
public:
    virtual ~Vantorell_ParameterListener() = default;

    /** Called on the message thread with the value in the parameter's own units, whoever changed it. */
    virtual void parameterChanged (juce::RangedAudioParameter* parameter, float value) = 0;
};

//==============================================================================
/** The only road between a control and a parameter, in both directions. For the message thread.

    With an ID that names no parameter, it does nothing at all.
*/
class Vantorell_ParameterAttachment
{
public:
    Vantorell_ParameterAttachment (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    /** Ends a gesture that is still open, so that the host does not go on recording automation. */
    ~Vantorell_ParameterAttachment();

    /** A listener is told the current value before this returns.

        A control's destructor first sets null on all its attachments: when one of them ends an open gesture, the
        host may answer by setting another's parameter.
    */
    void setListener (Vantorell_ParameterListener*);

    bool isAttached() const noexcept { return attachment != nullptr; }

    /** The host sees these strictly in pairs: a gesture within another joins it, and a stray end is dropped. */
    void sendBeginGesture();
    void sendEndGesture();

    /** Sets the nearest legal value. If that is a change, the listener hears of it before this returns. */
    void setNormalisedValue (float);

    /** Sets the default value, and opens no gesture of its own. */
    void recallDefault();

    int getNumSteps() const;
    juce::String getParameterID() const;

private:
    void parameterChangeCallback (float value);

    juce::RangedAudioParameter* const parameter;
    std::unique_ptr<juce::ParameterAttachment> attachment;
    Vantorell_ParameterListener* listener = nullptr;
    int gestureDepth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vantorell_ParameterAttachment)
};

} // namespace vantorell
