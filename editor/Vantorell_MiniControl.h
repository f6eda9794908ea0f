#pragma once

#include "editor/ParameterControl.h"

namespace vantorell
{

/** A small pill of the top row, with its caption on the left and its parameter's text on the right. */
class Vantorell_MiniControl final : public DraggedValueControl
{
public:
    Vantorell_MiniControl (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);
    ~Vantorell_MiniControl() override;

    void paint (juce::Graphics&) override;

    struct Listener
    {
        virtual ~Listener() = default;
        virtual void miniControlChanged (Vantorell_MiniControl*) = 0;
    };

    /** Told after every mouse action. */
    juce::ListenerList<Listener> listeners;

private:
    Vantorell_ParameterAttachment& getEditedAttachment() override { return parameterAttachment; }
    void notifyListeners() override;

    Vantorell_ParameterAttachment parameterAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vantorell_MiniControl)
};

} // namespace vantorell
