#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vantorell
{

/** Keeps track of whether the pointer is over a component.

    The base class is not told, so a button's state changes only when it is pressed or released.
*/
template <typename Base>
class Hoverable : public Base
{
public:
    using Base::Base;

    void mouseEnter (const juce::MouseEvent&) override { setHovered (true); }
    void mouseExit (const juce::MouseEvent&) override { setHovered (false); }

protected:
    bool isHovered = false;

private:
    void setHovered (bool shouldBeHovered)
    {
        isHovered = shouldBeHovered;
        this->repaint();
    }
};

} // namespace vantorell
