#include "platform/desktop/DesktopWallpaper.h"

#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/base/ProgramLog.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/DesktopSetters.h"
#include "platform/desktop/WallpaperCopies.h"
#include "platform/desktop/X11RootPixmap.h"
#include "platform/vcl/graphics/Bitmap.h"

namespace {

using DesktopSetter = SetterOutcome (*)(const std::string& picture);

// How each desktop is named in the log, and how it takes a picture file; bare X11 takes a bitmap instead.
struct DesktopWay {
    const char* Name;
    DesktopSetter Setter;
};

DesktopWay WayOf(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Gnome: return {"GNOME", SetGnomeWallpaper};
    case Desktop::Cinnamon: return {"Cinnamon", SetCinnamonWallpaper};
    case Desktop::Mate: return {"MATE", SetMateWallpaper};
    case Desktop::Xfce: return {"Xfce", SetXfceWallpaper};
    case Desktop::Kde: return {"KDE Plasma", SetKdeWallpaper};
    case Desktop::Lxqt: return {"LXQt", SetLxqtWallpaper};
    case Desktop::Lxde: return {"LXDE", SetLxdeWallpaper};
    case Desktop::Sway: return {"sway", SetSwayWallpaper};
    case Desktop::Hyprland: return {"Hyprland", SetHyprlandWallpaper};
    case Desktop::Wlroots: return {"Wayland compositor", SetSwaybgWallpaper};
    case Desktop::X11: return {"X11 window manager", nullptr};
    case Desktop::None: break;
    }
    return {nullptr, nullptr};
}

void LogNoDesktop()
{
    const char* named = std::getenv("XDG_CURRENT_DESKTOP");
    LogLine(std::string("no desktop found to set the wallpaper on (XDG_CURRENT_DESKTOP is ") +
            (named && *named ? "\"" + std::string(named) + "\")" : "not set)"));
}

// One line for the outcome: the tool that set the wallpaper, or why the desktop refused it.
void LogOutcome(const char* desktop, const SetterOutcome& outcome)
{
    const std::string named = std::string("desktop ") + desktop;
    if (outcome.Taken())
        LogLine(named + ", wallpaper set " + outcome.Describe());
    else
        LogLine(named + " refused the wallpaper: " + outcome.Describe());
}

// Hands the desktop a fresh copy of the picture and removes the copies before it once the desktop took it;
// where the desktop refused, it may still show any of the earlier copies, so all of them stay.
bool SetThroughCopy(const DesktopWay& way, const TBitmap& picture)
{
    const std::string copy = WriteFreshCopy(picture);
    const SetterOutcome outcome = way.Setter(copy);
    LogOutcome(way.Name, outcome);
    if (outcome.Taken())
        RemoveCopiesExcept(copy);
    return outcome.Taken();
}

// SetDesktopWallpaper of an absolute path; raises Exception when the file cannot be read or the copy cannot
// be written.
bool SetFromBmpFile(const std::string& file)
{
    const Desktop desktop = DetectDesktop();
    if (desktop == Desktop::None) {
        LogNoDesktop();
        return false;
    }
    TBitmap picture;
    picture.LoadFromFile(file);
    const DesktopWay way = WayOf(desktop);
    if (way.Setter)
        return SetThroughCopy(way, picture);
    const bool taken = SetRootWindowPixmap(picture);
    if (taken)
        LogLine(std::string("desktop ") + way.Name + ", wallpaper set as the root window's background");
    else
        LogOutcome(way.Name, SetterOutcome::RefusedBecause(
                                 "the X display could not be opened or refused the root window's background"));
    return taken;
}

}  // namespace

bool SetDesktopWallpaper(const std::string& file)
{
    if (file.empty())
        return false;
    // The program goes on whatever became of its wallpaper, so what went wrong is told, never raised.
    try {
        return SetFromBmpFile(std::filesystem::absolute(file).string());
    } catch (const std::exception& error) {
        LogLine(std::string("the wallpaper was not set: ") + error.what());
        return false;
    }
}
