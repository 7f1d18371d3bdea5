#pragma once
#include <string>
#include <vector>

#include "platform/desktop/Monitor.h"

// The active outputs of sway as `swaymsg -t get_outputs -p` describes them, in sway's order: each output's
// name, its place in the layout (logical), and its size in pixels (its mode, turned with the output), the first
// taken as the primary (Wayland names none); none where the text describes none.
std::vector<Monitor> ParseSwayOutputs(const std::string& described);

// The same asked of the running sway; none where it does not answer.
std::vector<Monitor> ReadSwayOutputs();
