#pragma once

#include "editor/ParameterControl.h"

namespace vantorell
{

/** A fraction in a ring. A drag that starts above the bar edits the upper number, any other the lower one. */
class Vantorell_RatioKnob final : public ParameterControl, private VerticalDrag
{
public:
    Vantorell_RatioKnob (juce::AudioProcessorValueTreeState&,
                         const juce::String& numeratorID,
                         const juce::String& denominatorID);
    ~Vantorell_RatioKnob() override;

    /** Set the control's own normalised values, within 0 to 1, and not the parameters. */
    void setNumeratorValue (float newValue) { storeValue (numeratorValue, newValue); }
    void setDenominatorValue (float newValue) { storeValue (denominatorValue, newValue); }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float plainValue) override;

    struct Listener
    {
        virtual ~Listener() = default;
        virtual void ratioKnobChanged (Vantorell_RatioKnob*) = 0;
    };

    /** Told after every mouse action. */
    juce::ListenerList<Listener> listeners;

    juce::String label = "Untitled";

private:
    enum class DragTarget
    {
        none,
        upper,
        lower
    };

    float getBarY() const { return ((float) getHeight() - 20.0f) * 0.5f; }
    Vantorell_ParameterAttachment& getDraggedAttachment();
    void notifyListeners() override;

    Vantorell_ParameterAttachment numeratorAttachment, denominatorAttachment;
    juce::String numeratorText = "0", denominatorText = "0";
    float numeratorValue = 0.0f, denominatorValue = 0.0f;
    DragTarget dragTarget = DragTarget::none;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vantorell_RatioKnob)
};

} // namespace vantorell
