#pragma once

#include "editor/Hoverable.h"
#include "editor/Vantorell_ParameterAttachment.h"

#include <optional>

namespace vantorell
{

/** What every control that edits parameters shares. */
class ParameterControl : public Hoverable<juce::Component>, public Vantorell_ParameterListener
{
protected:
    ParameterControl();

    /** Tells the control's own listeners of a mouse action. They may delete the control. */
    virtual void notifyListeners() = 0;

    /** Keeps a normalised value within 0 to 1, stores it and repaints. */
    void storeValue (float& destination, float newValue);

    /** If the changed parameter is the attachment's, takes over its normalised value and its text. */
    void follow (const Vantorell_ParameterAttachment&,
                 const juce::RangedAudioParameter& changed,
                 float plainValue,
                 float& normalisedValue,
                 juce::String& text);
};

//==============================================================================
/** Editing by dragging up and down, where a double-click or an Alt-click resets instead. */
class VerticalDrag
{
protected:
    /** Returns false for a reset click, having put each of the parameters back to its default. */
    bool startDrag (const juce::MouseEvent&, std::initializer_list<Vantorell_ParameterAttachment*> toReset);

    /** How many pixels the mouse has risen since the last event. Nothing while a reset click is held. */
    std::optional<float> continueDrag (const juce::MouseEvent&);

    /** Returns false if what ends was a reset click. */
    bool endDrag() { return ! std::exchange (resetHeld, false); }

private:
    float lastMouseY = 0.0f;
    bool resetHeld = false;
};

//==============================================================================
/** A control that edits one parameter, and follows the mouse wheel.

    The value gathers small steps until the parameter moves, and is then replaced by the parameter's own.
*/
class ValueControl : public ParameterControl
{
public:
    /** Sets the control's own normalised value, within 0 to 1, and not the parameter. */
    void setValue (float newValue) { storeValue (value, newValue); }

    const juce::String& getValueText() const noexcept { return valueText; }

    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void parameterChanged (juce::RangedAudioParameter*, float plainValue) override;

protected:
    virtual Vantorell_ParameterAttachment& getEditedAttachment() = 0;

    /** Moves the value and the parameter in one complete gesture, and tells the listeners. */
    void stepBy (float normalisedChange);

    juce::String valueText;
    float value = 0.0f;
};

//==============================================================================
/** A value control that is also dragged: 250 pixels cover its range. */
class DraggedValueControl : public ValueControl, private VerticalDrag
{
public:
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    juce::String label = "Untitled";
};

} // namespace vantorell
