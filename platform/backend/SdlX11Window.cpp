/*
 * Asks SDL for the window's native handles, which remain SDL's to close.
 */
#include "platform/backend/SdlX11Window.h"

#include <SDL_syswm.h>

namespace backend {

std::optional<X11WindowOfSdl> X11WindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL checks this version before filling info, so it comes first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return X11WindowOfSdl{info.info.x11.display, info.info.x11.window};
}

}  // namespace backend
