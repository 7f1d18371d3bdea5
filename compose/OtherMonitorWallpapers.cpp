#include "compose/OtherMonitorWallpapers.h"

#include "platform/base/ProgramLog.h"
#include "platform/desktop/WallpaperCopies.h"

namespace {

// The monitor's wallpaper from the picture, written as its copy; the log line that says so.
AnsiString ComposeForMonitor(const Monitor& monitor, const AnsiString& picture, bool scale,
                             const WallpaperPainter& paint)
{
    const AnsiString named = "wallpaper of the monitor " + monitor.Name;
    try {
        TBitmap wallpaper;
        wallpaper.SetSize(monitor.Place.Width, monitor.Place.Height);
        const PaintResult painted = paint(wallpaper, picture, scale);
        const std::string copy = WriteMonitorCopy(wallpaper, monitor.Name);
        return painted.Painted ? named + " from " + picture + " saved as " + copy
                               : named + " of the desktop colour saved as " + copy + ": " + picture +
                                     " could not be read" + (painted.Error ? ": " + painted.Error->Message : "");
    } catch (const Exception& error) {
        return named + " from " + picture + " was not saved: " + error.Message;
    }
}

std::vector<AnsiString> ComposeAll(const std::vector<Monitor>& monitors, bool scale, const OtherMonitorChoice& choice,
                                   const WallpaperPainter& paint)
{
    std::vector<std::future<AnsiString>> jobs;
    for (std::size_t index = 1; index < monitors.size() && index <= choice.Pictures.size(); ++index)
        if (!choice.KeepShown || !LatestMonitorCopy(monitors[index].Name))
            jobs.push_back(std::async(std::launch::async, ComposeForMonitor, monitors[index],
                                      choice.Pictures[index - 1], scale, paint));
    std::vector<AnsiString> lines;
    for (std::future<AnsiString>& job : jobs)
        lines.push_back(job.get());
    return lines;
}

}  // namespace

OtherMonitorWallpapers::OtherMonitorWallpapers(const std::vector<Monitor>& monitors, bool scale,
                                               const OtherMonitorChoice& choice, const WallpaperPainter& paint)
{
    if (monitors.size() > 1 && !choice.Pictures.empty())
        logLines_ = std::async(std::launch::async, ComposeAll, monitors, scale, choice, paint);
}

OtherMonitorWallpapers::~OtherMonitorWallpapers()
{
    if (logLines_.valid())
        logLines_.wait();
}

void OtherMonitorWallpapers::Finish()
{
    if (!logLines_.valid())
        return;
    for (const AnsiString& line : logLines_.get())
        LogLine(line);
}
