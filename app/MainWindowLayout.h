#pragma once
#include <string_view>

// The main window's layout description, built into the program from resources/glowna.layout.
extern const std::string_view MainWindowLayout;
