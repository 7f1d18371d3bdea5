/*
 * Replaces the window's type property with the single dialog atom over SDL's own X connection,
 * once SDL has confirmed that the window is on X11.
 */
#include "platform/backend/X11DialogType.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace backend {

void MarkAsDialog(SDL_Window* hiddenWindow)
{
    SDL_SysWMinfo info;
    // SDL reads this version to learn the struct's layout and fails the call when it does not fit.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(hiddenWindow, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* display = info.info.x11.display;
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display, info.info.x11.window, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dialog), 1);
    XFlush(display);
}

}  // namespace backend
