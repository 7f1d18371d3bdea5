/*
 * Tells the desktop from environment variables alone. DetectDesktop looks up each name of
 * XDG_CURRENT_DESKTOP in the DesktopNames table, and only when none is known turns to the
 * compositors' own variables, then to the display variables, so that the more specific sign wins.
 */
#include "platform/desktop/DesktopSession.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/base/AsciiCase.h"

namespace {

struct DesktopName {
    std::string_view Token;
    Desktop Family;
};

// The names desktops give themselves in XDG_CURRENT_DESKTOP.
constexpr DesktopName DesktopNames[] = {
    {"GNOME", Desktop::Gnome},       {"Unity", Desktop::Gnome},         {"Budgie", Desktop::Gnome},
    {"Pantheon", Desktop::Gnome},    {"X-Cinnamon", Desktop::Cinnamon}, {"Cinnamon", Desktop::Cinnamon},
    {"MATE", Desktop::Mate},         {"XFCE", Desktop::Xfce},           {"KDE", Desktop::Kde},
    {"LXQt", Desktop::Lxqt},         {"LXDE", Desktop::Lxde},           {"sway", Desktop::Sway},
    {"Hyprland", Desktop::Hyprland},
};

std::string_view Variable(const char* name)
{
    // An unset variable reads as empty, so callers treat both alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}

Desktop DesktopNamed(std::string_view token)
{
    const auto* known = std::ranges::find_if(
        DesktopNames, [&](const DesktopName& name) { return SameIgnoringCase(name.Token, token); });
    return known == std::ranges::end(DesktopNames) ? Desktop::None : known->Family;
}

}  // namespace

Desktop DetectDesktop()
{
    // The names are separated by colons, the preferred first. (A plain loop: clang's ranges reject libstdc++
    // 12's split view, and the fuzzers' clang build compiles this file.)
    std::string_view names = Variable("XDG_CURRENT_DESKTOP");
    while (!names.empty()) {
        // In "ubuntu:GNOME" the colon is at 6: "ubuntu" is unknown, 7 characters go, and "GNOME"
        // gives Gnome. The last name has no colon, so both minimums stop at the text's end.
        const std::size_t colon = std::min(names.find(':'), names.size());
        const Desktop named = DesktopNamed(names.substr(0, colon));
        if (named != Desktop::None)
            return named;
        names.remove_prefix(std::min(colon + 1, names.size()));
    }
    if (!Variable("SWAYSOCK").empty())
        return Desktop::Sway;
    if (!Variable("HYPRLAND_INSTANCE_SIGNATURE").empty())
        return Desktop::Hyprland;
    // Where DISPLAY and WAYLAND_DISPLAY are both set, the session type decides: anything but
    // "wayland" gives X11.
    const bool x11 = !Variable("DISPLAY").empty();
    if (SameIgnoringCase(Variable("XDG_SESSION_TYPE"), "wayland") || (!x11 && !Variable("WAYLAND_DISPLAY").empty()))
        return Desktop::Wlroots;
    return x11 ? Desktop::X11 : Desktop::None;
}
