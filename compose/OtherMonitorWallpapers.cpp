/*
 * Composes the wallpapers beside the primary's in the background. The constructor starts one task
 * for ComposeAll, which starts a ComposeForMonitor task for each monitor to be composed and
 * gathers the results in monitor order. Finish collects them, logs the lines on its caller's
 * thread and keeps the saved bitmaps for Composed. Whether logLines_ is valid says if there is
 * still something to wait for.
 */
#include "compose/OtherMonitorWallpapers.h"

#include <memory>

#include "platform/base/ProgramLog.h"
#include "platform/desktop/WallpaperCopies.h"

namespace {

using MonitorComposed = OtherMonitorWallpapers::MonitorComposed;

// The monitor's wallpaper from the picture, written as its copy; the log line that says so.
MonitorComposed ComposeForMonitor(const Monitor& monitor, const AnsiString& picture, bool scale,
                                  const WallpaperPainter& paint)
{
    const AnsiString named = "wallpaper of the monitor " + monitor.Name;
    try {
        auto wallpaper = std::make_shared<TBitmap>();
        wallpaper->SetSize(monitor.Place.Width, monitor.Place.Height);
        const PaintResult painted = paint(*wallpaper, picture, scale);
        const std::string copy = WriteMonitorCopy(*wallpaper, monitor.Name);
        // An unreadable picture still gives a saved wallpaper, in the desktop colour; an Exception
        // leaves Saved empty, which is what Finish tests.
        return {painted.Painted ? named + " from " + picture + " saved as " + copy
                                : named + " of the desktop colour saved as " + copy + ": " + picture +
                                      " could not be read" + (painted.Error ? ": " + painted.Error->Message : ""),
                {copy, wallpaper}};
    } catch (const Exception& error) {
        return {named + " from " + picture + " was not saved: " + error.Message, {}};
    }
}

std::vector<MonitorComposed> ComposeAll(const std::vector<Monitor>& monitors, bool scale,
                                        const OtherMonitorChoice& choice, const WallpaperPainter& paint)
{
    std::vector<std::future<MonitorComposed>> jobs;
    // Monitor 0 is the primary, so monitor 1 takes Pictures[0]: with three monitors and one
    // picture, monitor 2 gets no job.
    for (std::size_t index = 1; index < monitors.size() && index <= choice.Pictures.size(); ++index)
        if (!choice.KeepShown || !LatestMonitorCopy(monitors[index].Name))
            jobs.push_back(std::async(std::launch::async, ComposeForMonitor, monitors[index],
                                      choice.Pictures[index - 1], scale, paint));
    std::vector<MonitorComposed> lines;
    for (std::future<MonitorComposed>& job : jobs)
        lines.push_back(job.get());
    return lines;
}

}  // namespace

OtherMonitorWallpapers::OtherMonitorWallpapers(const std::vector<Monitor>& monitors, bool scale,
                                               const OtherMonitorChoice& choice, const WallpaperPainter& paint)
{
    // std::async copies its arguments, so the caller's need not outlive the constructor.
    if (monitors.size() > 1 && !choice.Pictures.empty())
        logLines_ = std::async(std::launch::async, ComposeAll, monitors, scale, choice, paint);
}

OtherMonitorWallpapers::~OtherMonitorWallpapers()
{
    // Unlike get, wait does not rethrow a task's exception, which must not leave a destructor.
    if (logLines_.valid())
        logLines_.wait();
}

void OtherMonitorWallpapers::Finish()
{
    // Nothing was started, or an earlier call has already emptied the future with get.
    if (!logLines_.valid())
        return;
    for (const MonitorComposed& composed : logLines_.get()) {
        LogLine(composed.LogLine);
        if (composed.Saved.Picture)
            composed_.push_back(composed.Saved);
    }
}
