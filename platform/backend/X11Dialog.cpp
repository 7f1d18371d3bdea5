/*
 * Writes the window type and the title as window properties and flushes them, leaving a window
 * without X11 handles untouched.
 */
#include "platform/backend/X11Dialog.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/backend/SdlX11Window.h"

namespace backend {

void MakeDialog(SDL_Window* hiddenWindow, const std::string& title)
{
    const auto x11 = X11WindowOf(hiddenWindow);
    if (!x11)
        return;
    Display* display = x11->Connection;
    const Window window = x11->Id;
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    // Xlib reads items of format 32 as longs, even where those have 64 bits; an Atom is as wide,
    // so its address serves as a list of one.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dialog), 1);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    // A conversion that left characters out still made a property, which is set and freed all the same.
    char* text = const_cast<char*>(title.c_str());
    XTextProperty name{};
    // The result is negative on failure and otherwise counts the characters left out, so 0 and 2
    // both pass while -1 skips WM_NAME.
    if (Xutf8TextListToTextProperty(display, &text, 1, XStdICCTextStyle, &name) >= Success) {
        XSetWMName(display, window, &name);
        XFree(name.value);
    }
    XFlush(display);
}

}  // namespace backend
