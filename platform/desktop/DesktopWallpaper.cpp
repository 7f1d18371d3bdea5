#include "platform/desktop/DesktopWallpaper.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/ProgramLog.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/DesktopSetters.h"
#include "platform/desktop/Monitors.h"
#include "platform/desktop/SpannedLayout.h"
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
    // Takes one picture of the whole layout for all monitors, each showing its part.
    DesktopSetter Spanned = nullptr;
};

DesktopWay WayOf(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Gnome: return {"GNOME", SetGnomeWallpaper, nullptr, SetGnomeSpannedWallpaper};
    case Desktop::Cinnamon: return {"Cinnamon", SetCinnamonWallpaper, nullptr, SetCinnamonSpannedWallpaper};
    case Desktop::Mate: return {"MATE", SetMateWallpaper, nullptr, SetMateSpannedWallpaper};
    case Desktop::Xfce: return {"Xfce", SetXfceWallpaper, SetXfceWallpapers};
    case Desktop::Kde: return {"KDE Plasma", SetKdeWallpaper, SetKdeWallpapers};
    case Desktop::Lxqt: return {"LXQt", SetLxqtWallpaper, nullptr, SetLxqtWallpaper};
    case Desktop::Lxde: return {"LXDE", SetLxdeWallpaper, SetLxdeWallpapers};
    case Desktop::Sway: return {"sway", SetSwayWallpaper, SetSwayWallpapers};
    case Desktop::Hyprland: return {"Hyprland", SetHyprlandWallpaper, SetHyprlandWallpapers};
    case Desktop::Wlroots: return {"Wayland compositor", SetSwaybgWallpaper, SetSwaybgWallpapers};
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

// Hands the desktop a fresh copy of the picture and removes the copies before it once the desktop took it, all
// within the change's step (CopiesChange); where the desktop refused, it may still show any of the earlier copies, so
// all of them stay. The other monitors' own copies are kept, as they are what those monitors show (or are to show the
// next time a change leaves them as they are).
bool SetThroughCopy(const CopiesChange& change, const DesktopWay& way, const TBitmap& picture,
                    const std::vector<MonitorPicture>& others)
{
    const std::string copy = change.WriteFreshCopy(picture);
    const SetterOutcome outcome = way.EachMonitor && !others.empty() ? way.EachMonitor(copy, others) : way.Setter(copy);
    LogOutcome(way.Name, outcome);
    if (outcome.Taken()) {
        std::vector<std::string> kept = PicturesOf(others);
        kept.push_back(copy);
        change.RemoveCopiesExcept(kept);
    }
    return outcome.Taken();
}

// Every monitor of the session, the primary first, and the monitors beside it that have a wallpaper of their own,
// with their newest copies.
struct SessionPictures {
    std::vector<Monitor> All;
    std::vector<MonitorPicture> Others;
    // The wallpapers of the change still in memory, which need not be read from their copies.
    std::vector<WallpaperInMemory> InMemory;
};

SessionPictures MonitorPictures()
{
    if (!AnyMonitorCopies())
        return {};
    SessionPictures pictures;
    pictures.All = DisplayMonitors();
    for (std::size_t index = 1; index < pictures.All.size(); ++index)
        if (const std::optional<std::string> copy = LatestMonitorCopy(pictures.All[index].Name))
            pictures.Others.push_back({pictures.All[index], *copy});
    return pictures;
}

// Where a monitor's wallpaper is shown: on the root window its place, in a spanned picture its part.
using PlaceOnDesktop = std::function<MonitorArea(const Monitor&)>;

// The monitors' own wallpapers at their places: those still in memory as they are, the others read from their
// copies; a copy that cannot be read is left out.
class OtherWallpapers {
public:
    OtherWallpapers(const SessionPictures& monitors, const PlaceOnDesktop& place) : read_(monitors.Others.size())
    {
        for (std::size_t index = 0; index < monitors.Others.size(); ++index)
            if (const TBitmap* wallpaper = WallpaperOf(monitors.Others[index].Picture, monitors.InMemory, read_[index]))
                shown_.push_back({place(monitors.Others[index].On), wallpaper});
    }

    const std::vector<MonitorShown>& Shown() const { return shown_; }

private:
    static const TBitmap* WallpaperOf(const std::string& copy, const std::vector<WallpaperInMemory>& inMemory,
                                      TBitmap& read)
    {
        const auto kept = std::ranges::find(inMemory, copy, &WallpaperInMemory::File);
        if (kept != inMemory.end() && kept->Picture)
            return kept->Picture.get();
        return LoadCopy(copy, read) ? &read : nullptr;
    }

    std::vector<TBitmap> read_;
    std::vector<MonitorShown> shown_;
};

// GNOME, Cinnamon and MATE: one picture of the whole layout (SpannedLayout), each monitor's own wallpaper in its
// part; a monitor without one shows black.
bool SetSpanned(const CopiesChange& change, const DesktopWay& way, const TBitmap& picture,
                const SessionPictures& monitors)
{
    const SpannedLayout spanned(monitors.All);
    const OtherWallpapers others(monitors, [&](const Monitor& monitor) { return spanned.PartOf(monitor); });
    std::vector<MonitorShown> shown = others.Shown();
    shown.push_back({spanned.PartOf(monitors.All.front()), &picture});
    TBitmap layout;
    layout.SetSize(spanned.Width(), spanned.Height());
    FillMonitors(shown, layout);
    const std::string copy = change.WriteMonitorCopy(layout, "all-monitors");
    const SetterOutcome outcome = way.Spanned(copy);
    LogOutcome(way.Name, outcome);
    if (outcome.Taken()) {
        std::vector<std::string> kept = PicturesOf(monitors.Others);
        kept.push_back(copy);
        change.RemoveCopiesExcept(kept);
    }
    return outcome.Taken();
}

// Bare X11: each monitor's own wallpaper on its part of the root window.
bool SetOnRootWindow(const CopiesChange& change, const DesktopWay& way, const TBitmap& picture,
                     const SessionPictures& monitors)
{
    const OtherWallpapers wallpapers(monitors, [](const Monitor& monitor) { return monitor.Place; });
    const bool taken = SetRootWindowPixmap(picture, wallpapers.Shown());
    if (taken) {
        LogLine(std::string("desktop ") + way.Name + ", wallpaper set as the root window's background");
        change.RemoveCopiesExcept(PicturesOf(monitors.Others));
    } else
        LogOutcome(way.Name, SetterOutcome::RefusedBecause(
                                 "the X display could not be opened or refused the root window's background"));
    return taken;
}

// SetDesktopWallpaper of the picture that `picture` gives, asked for once a desktop was found; raises Exception
// when it cannot be had or the copy cannot be written.
bool SetOnDesktop(const std::function<const TBitmap&()>& picture, const std::vector<WallpaperInMemory>& inMemory)
{
    const Desktop desktop = DetectDesktop();
    if (desktop == Desktop::None) {
        LogNoDesktop();
        return false;
    }
    const TBitmap& wallpaper = picture();
    const DesktopWay way = WayOf(desktop);
    // The monitors' copies are chosen within the step too, so that none of them goes before the desktop is told.
    const CopiesChange change;
    SessionPictures monitors = MonitorPictures();
    monitors.InMemory = inMemory;
    if (way.Spanned && !monitors.Others.empty())
        return SetSpanned(change, way, wallpaper, monitors);
    return way.Setter ? SetThroughCopy(change, way, wallpaper, monitors.Others)
                      : SetOnRootWindow(change, way, wallpaper, monitors);
}

// The program goes on whatever became of its wallpaper, so what went wrong is told, never raised.
bool Told(const std::function<bool()>& set)
{
    try {
        return set();
    } catch (const std::exception& error) {
        LogLine(std::string("the wallpaper was not set: ") + error.what());
        return false;
    }
}

}  // namespace

bool SetDesktopWallpaper(const std::string& file)
{
    if (file.empty())
        return false;
    return Told([&] {
        TBitmap read;
        return SetOnDesktop(
            [&]() -> const TBitmap& {
                read.LoadFromFile(std::filesystem::absolute(file).string());
                return read;
            },
            {});
    });
}

bool SetDesktopWallpaper(const TBitmap& picture, const std::vector<WallpaperInMemory>& others)
{
    return Told([&] { return SetOnDesktop([&]() -> const TBitmap& { return picture; }, others); });
}
