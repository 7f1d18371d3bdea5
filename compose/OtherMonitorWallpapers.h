#pragma once
#include <functional>
#include <future>
#include <vector>

#include "platform/desktop/DesktopWallpaper.h"
#include "platform/desktop/Monitors.h"
#include "platform/pictures/PictureDecoder.h"

// What the monitors beside the primary are to show: each the picture of `Pictures` in its place, or, where
// KeepShown says so, what each shows now (its copy), its picture only for a monitor that has none. A monitor
// past the end of `Pictures` keeps what it shows now.
struct OtherMonitorChoice {
    std::vector<AnsiString> Pictures;
    bool KeepShown = false;
};

// Draws the picture file over the whole wallpaper, stretched or not, showing nothing (DrawPictureFileQuietly).
using WallpaperPainter = std::function<PaintResult(TBitmap& wallpaper, const AnsiString& pictureFile, bool scale)>;

// The wallpapers of the monitors beside the primary (the first of `monitors`), composed while the primary's is:
// each monitor's on a thread of its own, at the monitor's size, without the calendar, and written as the
// monitor's copy.
class OtherMonitorWallpapers {
public:
    OtherMonitorWallpapers(const std::vector<Monitor>& monitors, bool scale, const OtherMonitorChoice& choice,
                           const WallpaperPainter& paint);
    // Waits for what was started.
    ~OtherMonitorWallpapers();
    OtherMonitorWallpapers(const OtherMonitorWallpapers&) = delete;
    OtherMonitorWallpapers& operator=(const OtherMonitorWallpapers&) = delete;

    // Waits for every wallpaper and says in the log, monitor by monitor, which picture it was made from and
    // where it was saved, or why it was not.
    void Finish();

    // The wallpapers saved as copies, still in memory, once Finish has waited for them.
    const std::vector<WallpaperInMemory>& Composed() const { return composed_; }

    // What composing one monitor's wallpaper came to: the log's line, and the wallpaper where it was saved.
    struct MonitorComposed {
        AnsiString LogLine;
        WallpaperInMemory Saved;
    };

private:
    std::future<std::vector<MonitorComposed>> logLines_;
    std::vector<WallpaperInMemory> composed_;
};
