#pragma once
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

// Cinnamon's shell shows the root window's background, which the settings daemon's background plugin draws from
// the settings, and only once Cinnamon's session manager says the session runs. So the session manager itself
// starts the session, one of the tests' own: the shell with software rendering and that plugin. Its configuration
// folder is in the home, so that none of the machine's other autostart programs start. Writes that folder and
// returns the command that starts the session.
std::vector<std::string> CinnamonSession(const TempFolder& home);

// The command that names the root window's background pixmap once the plugin has drawn it, and the words it then
// prints.
extern const std::vector<std::string> CinnamonBackgroundDrawn;
extern const char CinnamonBackgroundDrawnText[];
