/*
 * Opens the default X display, then silences X errors for the whole process and creates the atoms;
 * without a display it does neither.
 */
#include "host/DisplayConnection.h"

#include <X11/Xlib.h>

#include <initializer_list>

namespace standin
{

DisplayConnection::DisplayConnection()
{
    auto* connection = XOpenDisplay (nullptr);

    if (connection == nullptr)
        return;

    display = std::shared_ptr<Display> (connection, XCloseDisplay);
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    // The last argument, False, has the server create an atom it lacks.
    for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                              "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
        XInternAtom (connection, name, False);
}

} // namespace standin
