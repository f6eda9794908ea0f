/*
 * Shows a zone's amount and follows two parameters through one callback. Dragging edits the
 * amount, which getEditedAttachment returns; the type is merely watched, to choose between the
 * control's own colours and grey.
 */
#include "editor/Vantorell_Knob.h"

#include "core/Platform.h"
#include "core/engines/ZoneType.h"
#include "editor/Drawing.h"
#include "editor/Vantorell_Colours.h"
#include "editor/Vantorell_Fonts.h"

namespace vantorell
{

Vantorell_Knob::Vantorell_Knob (juce::AudioProcessorValueTreeState& parameters,
                                const juce::String& amountID,
                                const juce::String& typeID)
    : amountAttachment (parameters, amountID),
      typeAttachment (parameters, typeID)
{
    // Setting a listener also requests the current value, which gives the knob its starting text
    // and active state.
    amountAttachment.setListener (this);
    typeAttachment.setListener (this);
}

Vantorell_Knob::~Vantorell_Knob()
{
    amountAttachment.setListener (nullptr);
    typeAttachment.setListener (nullptr);
}

void Vantorell_Knob::paint (juce::Graphics& g)
{
    constexpr juce::juce_wchar multiplicationSign = 0xd7;

    const auto bounds = getLocalBounds().toFloat();
    const auto colour = isActive ? findColour (brightColourId) : Colours::grey;
    const auto hoverFill = isActive ? findColour (dimColourId) : Colours::dark;
    drawKnobFrame (g, bounds, label, colour, isHovered ? hoverFill : juce::Colours::transparentBlack);

    g.setFont (Fonts::amount());
    // In a knob 60 square the text box is 40 by 40, moved up from 10 to 1, so the text centres at
    // 21 instead of 30.
    g.drawText (platform::toPrecomposed (valueText) + juce::String::charToString (multiplicationSign),
                bounds.reduced (10.0f).withY (1.0f), juce::Justification::centred);
}

void Vantorell_Knob::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    ValueControl::parameterChanged (parameter, plainValue);

    if (parameter->paramID == typeAttachment.getParameterID())
    {
        // The type parameter's plain value is the ZoneType's number held in a float.
        isActive = usesAmount ((ZoneType) (int) plainValue);
        repaint();
    }
}

void Vantorell_Knob::notifyListeners()
{
    // The checker ends the round if a listener deletes this knob.
    listeners.callChecked (BailOutChecker (this), [this] (Listener& listener) { listener.knobChanged (this); });
}

} // namespace vantorell
