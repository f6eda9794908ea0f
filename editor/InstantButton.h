#pragma once

#include "editor/Hoverable.h"
#include "editor/Vantorell_Colours.h"

namespace vantorell
{

/** What the editor's buttons share: they fire on mouse-down, and answer to the mouse alone. */
template <typename Base>
class InstantButton : public Hoverable<Base>, public juce::Button::Listener
{
public:
    void buttonClicked (juce::Button*) override { this->repaint(); }

protected:
    explicit InstantButton (const juce::String& name) : Hoverable<Base> (name)
    {
        this->setTriggeredOnMouseDown (true);

        // Losing the focus counts as a change of state, on which the release-all button would cut off held notes.
        this->setWantsKeyboardFocus (false);
    }

    juce::Colour findPressedOrNormalColour() const
    {
        return this->findColour (this->isMouseButtonDown() ? pressedColourId : normalColourId);
    }
};

} // namespace vantorell
