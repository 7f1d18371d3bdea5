#pragma once
#include <optional>
#include <string>

namespace backend {

// The displays that the environment names: DISPLAY for X11, WAYLAND_DISPLAY for Wayland; an empty variable
// names none.
struct NamedDisplays {
    std::optional<std::string> X11;
    std::optional<std::string> Wayland;

    static NamedDisplays FromEnvironment();
    bool Any() const { return X11 || Wayland; }
    // SDL's video drivers for them, X11 first. Wayland is left out where its socket cannot be found, so
    // that its library's complaint about a missing XDG_RUNTIME_DIR never shows.
    std::string VideoDrivers() const;
    // One line that names each display and why it could not be opened, asked again of the display itself.
    std::string WhyNoneOpens(const std::string& sdlReason) const;
};

}  // namespace backend
