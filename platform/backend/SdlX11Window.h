#pragma once
#include <SDL.h>
#include <X11/Xlib.h>

#include <optional>

namespace backend {

// The X display and window behind an SDL window.
struct X11WindowOfSdl {
    Display* Connection;
    Window Id;
};

// The X11 window behind `window`; none where SDL shows it some other way (Wayland).
std::optional<X11WindowOfSdl> X11WindowOf(SDL_Window* window);

}  // namespace backend
