#pragma once
#include <string>
#include <string_view>

// pcmanfm's settings of one monitor's desktop (desktop-items-N.conf in its profile's folder, N the monitor's
// place in GTK's list): a key file whose group "*" holds the desktop's own settings and every other group the
// place of an icon. The text with that desktop's wallpaper set to `picture`, stretched, the same on every
// workspace; every other line kept, and the group made where the file has none.
std::string WithMonitorWallpaper(std::string_view settings, std::string_view picture);
