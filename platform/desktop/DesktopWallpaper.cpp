#include "platform/desktop/DesktopWallpaper.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/base/ProgramLog.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/DesktopSetters.h"
#include "platform/desktop/Monitors.h"
#include "platform/desktop/WallpaperCopies.h"
#include "platform/desktop/X11RootPixmap.h"
#include "platform/pictures/PictureFormat.h"
#include "platform/vcl/graphics/Bitmap.h"

namespace {

// A monitor's copy at its own size; false where it cannot be read, and the monitor shows the primary's.
bool LoadCopy(const std::string& file, TBitmap& wallpaper)
{
    const SamplingPlan ownSize = [&](int width, int height) {
        wallpaper.SetSize(width, height);
        return FittedSampling(width, height, width, height);
    };
    const PaintResult painted = PaintPicture(file, wallpaper, ownSize, clBlack);
    if (painted.Error)
        LogLine("the wallpaper " + file + " is left out: " + painted.Error->Message);
    return painted.Painted;
}

// The files that the monitors beside the primary show.
std::vector<std::string> PicturesOf(const std::vector<MonitorPicture>& others)
{
    std::vector<std::string> pictures;
    for (const MonitorPicture& other : others)
        pictures.push_back(other.Picture);
    return pictures;
}

using DesktopSetter = SetterOutcome (*)(const std::string& picture);
using MonitorsSetter = SetterOutcome (*)(const std::string& picture, const std::vector<MonitorPicture>& others);

// How each desktop is named in the log, and how it takes a picture file, and a picture for each monitor where
// it can show one; bare X11 takes bitmaps instead.
struct DesktopWay {
    const char* Name;
    DesktopSetter Setter;
    MonitorsSetter EachMonitor = nullptr;
};

DesktopWay WayOf(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Gnome: return {"GNOME", SetGnomeWallpaper};
    case Desktop::Cinnamon: return {"Cinnamon", SetCinnamonWallpaper};
    case Desktop::Mate: return {"MATE", SetMateWallpaper};
    case Desktop::Xfce: return {"Xfce", SetXfceWallpaper, SetXfceWallpapers};
    case Desktop::Kde: return {"KDE Plasma", SetKdeWallpaper};
    case Desktop::Lxqt: return {"LXQt", SetLxqtWallpaper};
    case Desktop::Lxde: return {"LXDE", SetLxdeWallpaper};
    case Desktop::Sway: return {"sway", SetSwayWallpaper, SetSwayWallpapers};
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
// The other monitors' own copies are kept, as they are what those monitors show (or are to show the next time
// a change leaves them as they are).
bool SetThroughCopy(const DesktopWay& way, const TBitmap& picture, const std::vector<MonitorPicture>& others)
{
    const std::string copy = WriteFreshCopy(picture);
    const SetterOutcome outcome = way.EachMonitor && !others.empty() ? way.EachMonitor(copy, others) : way.Setter(copy);
    LogOutcome(way.Name, outcome);
    if (outcome.Taken()) {
        std::vector<std::string> kept = PicturesOf(others);
        kept.push_back(copy);
        RemoveCopiesExcept(kept);
    }
    return outcome.Taken();
}

// The monitors beside the primary that have a wallpaper of their own, their newest copies.
std::vector<MonitorPicture> OtherMonitorPictures()
{
    if (!AnyMonitorCopies())
        return {};
    const std::vector<Monitor> monitors = DisplayMonitors();
    std::vector<MonitorPicture> others;
    for (std::size_t index = 1; index < monitors.size(); ++index)
        if (const std::optional<std::string> copy = LatestMonitorCopy(monitors[index].Name))
            others.push_back({monitors[index], *copy});
    return others;
}

// Bare X11: each monitor's own wallpaper on its part of the root window.
bool SetOnRootWindow(const DesktopWay& way, const TBitmap& picture, const std::vector<MonitorPicture>& others)
{
    std::vector<TBitmap> wallpapers(others.size());
    std::vector<MonitorShown> shown;
    for (std::size_t index = 0; index < others.size(); ++index)
        if (LoadCopy(others[index].Picture, wallpapers[index]))
            shown.push_back({others[index].On.Place, &wallpapers[index]});
    const bool taken = SetRootWindowPixmap(picture, shown);
    if (taken) {
        LogLine(std::string("desktop ") + way.Name + ", wallpaper set as the root window's background");
        RemoveCopiesExcept(PicturesOf(others));
    } else
        LogOutcome(way.Name, SetterOutcome::RefusedBecause(
                                 "the X display could not be opened or refused the root window's background"));
    return taken;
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
    const std::vector<MonitorPicture> others = OtherMonitorPictures();
    return way.Setter ? SetThroughCopy(way, picture, others) : SetOnRootWindow(way, picture, others);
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
