#pragma once
#include <string>
#include <vector>

#include "platform/desktop/Monitor.h"

// The monitors of Hyprland as `hyprctl monitors` describes them, in its order: each one's name, its place in
// the layout (logical) and its size in pixels (its mode, turned with the monitor), the first taken as the
// primary (Wayland names none); none where the text describes none. Disabled monitors are left out.
std::vector<Monitor> ParseHyprlandMonitors(const std::string& described);

// The same asked of the running Hyprland; none where it does not answer.
std::vector<Monitor> ReadHyprlandMonitors();
