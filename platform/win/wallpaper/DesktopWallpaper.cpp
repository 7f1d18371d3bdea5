/*
 * Sets the wallpaper in the one way the detected desktop understands. The file is decoded into a
 * bitmap first; bare X11 is painted straight from that bitmap, while any other desktop gets the
 * path of a new PNG through its setter. Earlier copies go only after the setter has succeeded.
 */
#include "platform/win/wallpaper/DesktopWallpaper.h"

#include "platform/vcl/Bitmap.h"
#include "platform/win/wallpaper/DesktopSession.h"
#include "platform/win/wallpaper/DesktopSetters.h"
#include "platform/win/wallpaper/WallpaperCopies.h"
#include "platform/win/wallpaper/X11RootPixmap.h"

namespace {

using DesktopSetter = bool (*)(const std::string& picture);

// Null for X11 and None, which SetDesktopWallpaper handles before it calls the result unchecked; a
// new enumerator needs a case here or a branch there.
DesktopSetter SetterFor(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Gnome: return SetGnomeWallpaper;
    case Desktop::Cinnamon: return SetCinnamonWallpaper;
    case Desktop::Mate: return SetMateWallpaper;
    case Desktop::Xfce: return SetXfceWallpaper;
    case Desktop::Kde: return SetKdeWallpaper;
    case Desktop::Lxqt: return SetLxqtWallpaper;
    case Desktop::Lxde: return SetLxdeWallpaper;
    case Desktop::Sway: return SetSwayWallpaper;
    case Desktop::Hyprland: return SetHyprlandWallpaper;
    case Desktop::X11:
    case Desktop::None: break;
    }
    return nullptr;
}

} // namespace

bool SetDesktopWallpaper(const std::string& file)
{
    const Desktop desktop = DetectDesktop();
    if (desktop == Desktop::None)
        return false;
    TBitmap picture;
    picture.LoadFromFile(file);
    if (desktop == Desktop::X11)
        return SetRootWindowPixmap(picture);

    const std::string copy = WriteFreshCopy(picture);
    // Where the desktop refused, it may still show any of the earlier copies, so all of them stay.
    if (!SetterFor(desktop)(copy))
        return false;
    RemoveCopiesExcept(copy);
    return true;
}
