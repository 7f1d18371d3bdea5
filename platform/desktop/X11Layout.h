#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/X11Connection.h"

// What the X display of DISPLAY says of the desktop's layout: the names RandR gives the active monitors
// (their outputs' names, such as "HDMI-1"), and the number of workspaces the window manager keeps
// (_NET_NUMBER_OF_DESKTOPS), where it says. Empty where there is no display to ask.
struct X11Layout {
    std::vector<std::string> MonitorNames;
    std::optional<int> WorkspaceCount;
};

X11Layout ReadX11Layout();

// A connection to the display DISPLAY names; none where it names none or the display cannot be opened.
backend::X11Connection OpenSessionDisplay();
