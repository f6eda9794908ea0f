#pragma once

#include "editor/ParameterControl.h"

namespace vantorell
{

/** A zone's Amount knob. It turns grey while the zone's type makes no use of Amount. */
class Vantorell_Knob final : public DraggedValueControl
{
public:
    Vantorell_Knob (juce::AudioProcessorValueTreeState&, const juce::String& amountID, const juce::String& typeID);
    ~Vantorell_Knob() override;

    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float plainValue) override;

    struct Listener
    {
        virtual ~Listener() = default;
        virtual void knobChanged (Vantorell_Knob*) = 0;
    };

    /** Told after every mouse action. */
    juce::ListenerList<Listener> listeners;

private:
    Vantorell_ParameterAttachment& getEditedAttachment() override { return amountAttachment; }
    void notifyListeners() override;

    Vantorell_ParameterAttachment amountAttachment, typeAttachment;
    bool isActive = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vantorell_Knob)
};

} // namespace vantorell
