// Linked into every unit-test program: unit tests never open a window nor touch the desktop, however they
// are started. The variables that would lead the program to a display or a desktop session are removed
// before any test runs, so the program runs headless; tests that want a display make their own.
#include <cstdlib>
#include <initializer_list>

namespace {

const bool sessionRemoved = [] {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "SWAYSOCK",
                             "HYPRLAND_INSTANCE_SIGNATURE"})
        unsetenv(name);
    return true;
}();

}  // namespace
