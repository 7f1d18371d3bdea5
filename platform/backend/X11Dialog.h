#pragma once
#include <string>

struct SDL_Window;

namespace backend {

// Makes the hidden window a dialog for the window manager (_NET_WM_WINDOW_TYPE_DIALOG), which it neither
// tiles nor lists in the task bar, and keeps in front of the window it is a transient of (SDL names every
// window of its own a normal one), and gives it its title (_NET_WM_NAME in UTF-8, WM_NAME in the form older
// window managers read). SDL's own setting of a title leaks the converted text where a character has no form
// in the locale's character set, as most of a file name's may not. Nothing changes off X11.
void MakeDialog(SDL_Window* hiddenWindow, const std::string& title);

}  // namespace backend
