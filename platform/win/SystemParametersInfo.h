#pragma once
#include "platform/base/SysUtils.h"

// The one system parameter the program sets, and the flag it passes with it.
constexpr unsigned SPI_SETDESKWALLPAPER = 20;
constexpr unsigned SPIF_UPDATEINIFILE = 1;

// With SPI_SETDESKWALLPAPER, makes the BMP file `file`, a name resolved against the current folder, the
// wallpaper of the desktop the user runs (SetDesktopWallpaper), and returns whether the desktop took it; every
// other action is refused with false. As a system call it raises no error: what went wrong is in the log.
// `param` means nothing here, as on the original platform. The desktops keep their wallpaper in the user's
// own settings and announce the change themselves, so the flags ask for nothing more.
bool SystemParametersInfoA(unsigned action, unsigned param, const AnsiString& file, unsigned flags);
