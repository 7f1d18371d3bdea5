#include "platform/desktop/DesktopSession.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/ScopedEnvironment.h"

namespace {

struct SessionCase {
    std::vector<std::pair<const char*, const char*>> Environment;
    Desktop Expected;
};

void PrintTo(const SessionCase& session, std::ostream* out)
{
    for (const auto& [name, value] : session.Environment)
        *out << name << "=" << value << " ";
    *out << "is desktop " << static_cast<int>(session.Expected);
}

const SessionCase SessionCases[] = {
    {{{"XDG_CURRENT_DESKTOP", "GNOME"}}, Desktop::Gnome},
    {{{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}, Desktop::Gnome},
    {{{"XDG_CURRENT_DESKTOP", "gnome"}}, Desktop::Gnome},
    {{{"XDG_CURRENT_DESKTOP", "Unity:Unity7:ubuntu"}}, Desktop::Gnome},
    {{{"XDG_CURRENT_DESKTOP", "Budgie:GNOME"}}, Desktop::Gnome},
    {{{"XDG_CURRENT_DESKTOP", "Pantheon"}}, Desktop::Gnome},
    {{{"XDG_CURRENT_DESKTOP", "X-Cinnamon"}}, Desktop::Cinnamon},
    {{{"XDG_CURRENT_DESKTOP", "MATE"}}, Desktop::Mate},
    {{{"XDG_CURRENT_DESKTOP", "XFCE"}}, Desktop::Xfce},
    {{{"XDG_CURRENT_DESKTOP", "KDE"}}, Desktop::Kde},
    {{{"XDG_CURRENT_DESKTOP", "LXQt"}}, Desktop::Lxqt},
    {{{"XDG_CURRENT_DESKTOP", "LXDE"}}, Desktop::Lxde},
    {{{"XDG_CURRENT_DESKTOP", "sway"}}, Desktop::Sway},
    {{{"XDG_CURRENT_DESKTOP", "Hyprland"}}, Desktop::Hyprland},
    // The first token that names a desktop we know wins, before any other sign of the session.
    {{{"XDG_CURRENT_DESKTOP", "::niri:KDE:GNOME"}, {"SWAYSOCK", "sway.sock"}}, Desktop::Kde},
    {{{"XDG_CURRENT_DESKTOP", "GNOMEish"}, {"DISPLAY", ":0"}}, Desktop::X11},
    {{{"SWAYSOCK", "sway.sock"}, {"HYPRLAND_INSTANCE_SIGNATURE", "instance"}}, Desktop::Sway},
    {{{"HYPRLAND_INSTANCE_SIGNATURE", "instance"}, {"XDG_SESSION_TYPE", "wayland"}}, Desktop::Hyprland},
    // A window manager that names itself, or nothing at all, on X11.
    {{{"XDG_CURRENT_DESKTOP", "i3"}, {"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, Desktop::X11},
    {{{"XDG_SESSION_TYPE", "tty"}, {"DISPLAY", ":1"}}, Desktop::X11},
    {{{"DISPLAY", ":1"}}, Desktop::X11},
    // Another Wayland compositor, whose X server shows no root window; or X11 where a Wayland socket is named
    // beside DISPLAY in a session that does not say it is a Wayland one.
    {{{"XDG_SESSION_TYPE", "Wayland"}, {"DISPLAY", ":0"}}, Desktop::Wlroots},
    {{{"XDG_CURRENT_DESKTOP", "wayfire"}, {"WAYLAND_DISPLAY", "wayland-1"}}, Desktop::Wlroots},
    {{{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}}, Desktop::X11},
    {{{"XDG_SESSION_TYPE", "x11"}}, Desktop::None},
    {{}, Desktop::None},
};

class SessionDetection : public testing::TestWithParam<SessionCase> {};

TEST_P(SessionDetection, FindsTheDesktop)
{
    ScopedEnvironment environment;
    for (const char* variable : {"XDG_CURRENT_DESKTOP", "SWAYSOCK", "HYPRLAND_INSTANCE_SIGNATURE", "XDG_SESSION_TYPE",
                                 "DISPLAY", "WAYLAND_DISPLAY"})
        environment.Unset(variable);
    for (const auto& [name, value] : GetParam().Environment)
        environment.Set(name, value);
    EXPECT_EQ(DetectDesktop(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, SessionDetection, testing::ValuesIn(SessionCases));

}  // namespace
