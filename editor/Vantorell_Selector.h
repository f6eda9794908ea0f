#pragma once

#include "editor/ParameterControl.h"

namespace vantorell
{

/** Shows a choice between two chevrons. A click in the upper half steps to the next one, in the lower half to the
    previous one, without wrapping round.
*/
class Vantorell_Selector final : public ValueControl
{
public:
    Vantorell_Selector (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);
    ~Vantorell_Selector() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    struct Listener
    {
        virtual ~Listener() = default;
        virtual void selectorChanged (Vantorell_Selector*) = 0;
    };

    /** Told after every click and turn of the wheel. */
    juce::ListenerList<Listener> listeners;

private:
    enum class Half
    {
        upper,
        lower
    };

    Half getHalf (const juce::MouseEvent&) const;
    Vantorell_ParameterAttachment& getEditedAttachment() override { return parameterAttachment; }
    void notifyListeners() override;

    Vantorell_ParameterAttachment parameterAttachment;
    Half hoveredHalf = Half::upper;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vantorell_Selector)
};

} // namespace vantorell
