#include "compose/OtherMonitorWallpapers.h"

#include <cstdlib>
#include <memory>
#include <random>

#include "compose/MonitorPictures.h"
#include "jpeg/JpegPainter.h"
#include "platform/base/ProgramLog.h"
#include "platform/desktop/WallpaperCopies.h"

namespace {

// What stops a decode once the plan is told the picture's size: a decoder takes it for the picture's error.
struct SizeKnown : Exception {
    SizeKnown() : Exception("measured") {}
};

// The upright sizes of the pictures, read from their headers; a picture that tells none is left out.
std::vector<PictureShape> MeasurePictures(const std::vector<AnsiString>& pictures)
{
    std::vector<PictureShape> shapes;
    for (const AnsiString& picture : pictures) {
        PictureShape shape{picture};
        TBitmap nothing;
        const SamplingPlan measure = [&](int width, int height) -> PictureSampling {
            shape.Width = width;
            shape.Height = height;
            throw SizeKnown();
        };
        (void)qvTJpeg().PaintSampled(picture, nothing, measure);
        if (shape.Width > 0 && shape.Height > 0)
            shapes.push_back(shape);
    }
    return shapes;
}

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
        return {painted.Painted ? named + " from " + picture + " saved as " + copy
                                : named + " of the desktop colour saved as " + copy + ": " + picture +
                                      " could not be read" + (painted.Error ? ": " + painted.Error->Message : ""),
                {copy, wallpaper}};
    } catch (const Exception& error) {
        return {named + " from " + picture + " was not saved: " + error.Message, {}};
    }
}

std::vector<MonitorComposed> ComposeAll(const std::vector<Monitor>& monitors, const AnsiString& primaryPicture,
                                        bool scale, const OtherMonitorChoice& choice, const WallpaperPainter& paint,
                                        unsigned seed)
{
    std::vector<Monitor> wanting;
    std::vector<MonitorShape> shapes;
    for (auto monitor = monitors.begin() + 1; monitor < monitors.end(); ++monitor)
        if (!choice.KeepShown || !LatestMonitorCopy(monitor->Name)) {
            wanting.push_back(*monitor);
            shapes.push_back({monitor->Place.Width, monitor->Place.Height});
        }
    if (wanting.empty() || choice.Pictures.empty())
        return {};
    std::minstd_rand random(seed);
    const std::vector<AnsiString> picks =
        PickMonitorPictures(MeasurePictures(choice.Pictures), shapes, primaryPicture, [&](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
        });
    std::vector<std::future<MonitorComposed>> jobs;
    for (std::size_t index = 0; index < picks.size(); ++index)
        jobs.push_back(std::async(std::launch::async, ComposeForMonitor, wanting[index], picks[index], scale, paint));
    std::vector<MonitorComposed> lines;
    for (std::future<MonitorComposed>& job : jobs)
        lines.push_back(job.get());
    return lines;
}

}  // namespace

OtherMonitorWallpapers::OtherMonitorWallpapers(const std::vector<Monitor>& monitors, const AnsiString& primaryPicture,
                                               bool scale, const OtherMonitorChoice& choice,
                                               const WallpaperPainter& paint)
{
    if (monitors.size() > 1)
        // Seeded from the program's random numbers, which its clock seeds.
        logLines_ = std::async(std::launch::async, ComposeAll, monitors, primaryPicture, scale, choice, paint,
                               static_cast<unsigned>(std::rand()));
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
    for (const MonitorComposed& composed : logLines_.get()) {
        LogLine(composed.LogLine);
        if (composed.Saved.Picture)
            composed_.push_back(composed.Saved);
    }
}
