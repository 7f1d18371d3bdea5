#pragma once

struct SDL_Window;

namespace backend {

// Tells the window manager that the hidden window is a dialog (_NET_WM_WINDOW_TYPE_DIALOG), which it neither
// tiles nor lists in the task bar, and keeps in front of the window it is a transient of. SDL names every
// window of its own a normal one. Nothing changes off X11.
void MarkAsDialog(SDL_Window* hiddenWindow);

}  // namespace backend
