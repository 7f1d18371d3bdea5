#pragma once

struct SDL_Window;

namespace backend {

// A window is centred by its own size, but a window manager puts the frame it draws round the window where
// the window was asked to be (north-west gravity), so the whole sits a title bar's height too low and a
// border's width too far right. Before the window is first shown, asks the window manager which frame it
// will draw (_NET_REQUEST_FRAME_EXTENTS) and moves the window by half of it, so that the framed window is
// centred where the bare one was. Nothing changes off X11, without a window manager that offers the request,
// or when no answer comes within a moment.
void CentreWithItsFrame(SDL_Window* hiddenWindow);

}  // namespace backend
