#pragma once
#include <string_view>

namespace backend {

// Enlargements past this are mistakes, not screens.
inline constexpr int LargestDesktopScale = 8;

// The whole-number factor by which an X11 desktop asks windows to be enlarged, from the two places desktops
// say it: GDK_SCALE (GNOME, Cinnamon and MATE) and the X resource Xft.dpi (KDE and XFCE); an empty text is
// an unset one. A whole GDK_SCALE from 1 to LargestDesktopScale wins, so that 1 also turns enlarging off;
// otherwise Xft.dpi gives dpi / 96 rounded down where that is 2 or more. A value that is not such a number,
// or that asks for more than LargestDesktopScale, counts as unset; with neither the factor is 1.
int DesktopScale(std::string_view gdkScale, std::string_view xftDpi);

// The factor that this session's X11 desktop asks for: GDK_SCALE from the environment, and Xft.dpi from
// the resources of the display that DISPLAY names.
int ReadDesktopScale();

}  // namespace backend
