#pragma once

#include <memory>

namespace standin
{

/** Readies the X display, if there is one, for JUCE's windows. Make it before JUCE first looks at the desktop.

    JUCE's plug-in code leaves two things to its host. X errors must not end the process: JUCE causes one whenever it
    asks about another program's window that has just closed. And somebody must have named a few atoms, which on a
    bare server such as Xvfb no window manager has.
*/
class DisplayConnection
{
public:
    DisplayConnection();

    bool isOpen() const noexcept { return display != nullptr; }

private:
    // Held open because a server forgets its atoms when its last client leaves.
    std::shared_ptr<void> display;
};

} // namespace standin
