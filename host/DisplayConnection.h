#pragma once

#include <memory>

namespace standin
{

/** Readies the X display, if there is one, for JUCE's windows. Make it before JUCE first looks at the desktop.

    JUCE relies on a window manager to have named a few atoms. On a bare server such as Xvfb nobody has, and the
    first window would end the process with an X error.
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
