#include "compose/Wallpaper.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "jpeg/JpegImage.h"
#include "jpeg/JpegPainter.h"
#include "platform/base/BackgroundReplacement.h"
#include "platform/base/ProgramLog.h"
#include "platform/desktop/DesktopWallpaper.h"
#include "platform/vcl/controls/Application.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/win/SystemParametersInfo.h"

namespace {

const AnsiString WallpaperFile = "tapeta.bmp";

void FillWithDesktopColour(TBitmap& wallpaper)
{
    TCanvas& canvas = *wallpaper.Canvas();
    canvas.Brush = {clBackground, bsSolid};
    canvas.FillRect(Rect(0, 0, wallpaper.Width(), wallpaper.Height()));
}

// Where a picture of that size drawn in the middle of the wallpaper has its left and top edges: each half
// rounded down on its own.
int CentredLeft(const TBitmap& wallpaper, int width) { return wallpaper.Width() / 2 - width / 2; }
int CentredTop(const TBitmap& wallpaper, int height) { return wallpaper.Height() / 2 - height / 2; }

// The picture over the whole wallpaper by one factor, the smallest that covers it, with what passes the
// wallpaper cut evenly on both sides; sampled by nearest neighbour with the one step of that factor. A picture
// of the wallpaper's own shape, to within a pixel of its scaled size, is stretched as the canvas stretches a
// bitmap, each direction on its own.
PictureSampling StretchedSampling(const TBitmap& wallpaper, int width, int height)
{
    const int screenWidth = wallpaper.Width();
    const int screenHeight = wallpaper.Height();
    if (width > 0 && height > 0 && screenWidth > 0 && screenHeight > 0) {
        // The picture is relatively taller than the screen when its width scaled to the screen's covers it.
        const bool widthFits = std::int64_t{screenWidth} * height >= std::int64_t{screenHeight} * width;
        // The scaled picture passes the screen by excess / side, which is cut, half on each side, rounded.
        const std::int64_t side = widthFits ? width : height;
        const std::int64_t excess = widthFits ? std::int64_t{height} * screenWidth - std::int64_t{screenHeight} * width
                                              : std::int64_t{width} * screenHeight - std::int64_t{screenWidth} * height;
        const std::int64_t overhang = excess / side;
        const int cut = static_cast<int>((excess + side) / (2 * side));
        const double scale = widthFits ? double(screenWidth) / width : double(screenHeight) / height;
        if (overhang > 1 && widthFits)
            return {.Origin = {0, 0},
                    .Rows = StretchPositions(width, screenWidth, cut, cut + screenHeight),
                    .Columns = StretchPositions(width, screenWidth, 0, screenWidth),
                    .ScaleX = scale,
                    .ScaleY = scale,
                    .Cut = {0, cut}};
        if (overhang > 1)
            return {.Origin = {0, 0},
                    .Rows = StretchPositions(height, screenHeight, 0, screenHeight),
                    .Columns = StretchPositions(height, screenHeight, cut, cut + screenWidth),
                    .ScaleX = scale,
                    .ScaleY = scale,
                    .Cut = {cut, 0}};
    }
    return {.Origin = {0, 0},
            .Rows = StretchPositions(height, screenHeight, 0, screenHeight),
            .Columns = StretchPositions(width, screenWidth, 0, screenWidth),
            .ScaleX = width > 0 ? double(screenWidth) / width : 1.0,
            .ScaleY = height > 0 ? double(screenHeight) / height : 1.0,
            .Cut = {0, 0}};
}

// The picture at its own size in the middle: the part of it that lies on the wallpaper.
PictureSampling CentredSampling(const TBitmap& wallpaper, int width, int height)
{
    const auto visible = [](int offset, int size, int limit) {
        std::vector<int> positions;
        for (int at = std::max(offset, 0); at < std::min(offset + size, limit); ++at)
            positions.push_back(at - offset);
        return positions;
    };
    const int left = CentredLeft(wallpaper, width);
    const int top = CentredTop(wallpaper, height);
    return {.Origin = {std::max(left, 0), std::max(top, 0)},
            .Rows = visible(top, height, wallpaper.Height()),
            .Columns = visible(left, width, wallpaper.Width()),
            .ScaleX = 1.0,
            .ScaleY = 1.0,
            .Cut = {std::max(-left, 0), std::max(-top, 0)}};
}

// The picture painted by `paint` through the plan that draws it over the wallpaper as DrawPicture does; where it
// cannot be painted, the desktop colour.
PaintResult DrawThroughPlan(TBitmap& wallpaper, bool scale,
                            const std::function<PaintResult(const SamplingPlan&)>& paint)
{
    // A stretched picture covers every pixel, so the desktop colour is only needed where it does not show.
    if (!scale)
        FillWithDesktopColour(wallpaper);
    const SamplingPlan plan = [&](int width, int height) {
        return scale ? StretchedSampling(wallpaper, width, height) : CentredSampling(wallpaper, width, height);
    };
    PaintResult painted = paint(plan);
    if (!painted.Painted)
        FillWithDesktopColour(wallpaper);
    return painted;
}

// "tapeta.bmp" written from the wallpaper on a thread of its own, while the wallpaper is handed to the desktop.
class WallpaperSave {
public:
    WallpaperSave(std::shared_ptr<const TBitmap> wallpaper, std::string savedLine)
        : savedLine_(std::move(savedLine)),
          replacement_(WallpaperFile, [wallpaper](TFileStream& file) { wallpaper->SaveToStream(&file); })
    {
    }

    // Waits until the file is in place, which the log then says, once; false when it could not be written.
    bool Saved()
    {
        if (replacement_.Wait())
            return false;
        if (!std::exchange(logged_, true))
            LogLine(savedLine_);
        return true;
    }

    // Waits, and raises the error that kept the file from being written.
    void Finish()
    {
        if (!Saved())
            std::rethrow_exception(replacement_.Wait());
    }

private:
    std::string savedLine_;
    bool logged_ = false;
    BackgroundReplacement replacement_;
};

// The wallpapers of the last composition, kept from ComposeWallpaperOn until ApplyWallpaper of the file they were
// saved as hands them to the desktop: between the two the program passes on only the file's name, and the
// desktop is to be given what was composed rather than the file read back.
struct Composition {
    std::string SavedAs;
    std::shared_ptr<const TBitmap> Primary;
    std::vector<WallpaperInMemory> Others;
    std::unique_ptr<WallpaperSave> Saving;
};

class KeptComposition {
public:
    void Keep(std::optional<Composition> composition)
    {
        const std::scoped_lock lock(mutex_);
        kept_ = std::move(composition);
    }

    // The composition saved as the file, taken away; none where the last one was saved as another.
    std::optional<Composition> Take(const std::string& savedAs)
    {
        const std::scoped_lock lock(mutex_);
        if (!kept_ || kept_->SavedAs != savedAs)
            return std::nullopt;
        return std::exchange(kept_, std::nullopt);
    }

    void FinishSaving()
    {
        const std::scoped_lock lock(mutex_);
        if (kept_)
            kept_->Saving->Finish();
    }

private:
    std::mutex mutex_;
    std::optional<Composition> kept_;
};

KeptComposition lastComposition;

}  // namespace

AnsiString ComposeWallpaper(const AnsiString& pictureFile, bool scale, const WallpaperOverlay& overlay,
                            const OtherMonitorChoice& others)
{
    return ComposeWallpaperOn(SessionMonitors(), pictureFile, scale, overlay, others);
}

AnsiString ComposeWallpaperOn(const std::vector<Monitor>& monitors, const AnsiString& pictureFile, bool scale,
                              const WallpaperOverlay& overlay, const OtherMonitorChoice& others)
{
    // The last composition's wallpapers go before this one's are made.
    lastComposition.Keep(std::nullopt);
    OtherMonitorWallpapers composing(monitors, scale, others, DrawPictureFileQuietly);
    const Monitor& primary = monitors.front();
    auto made = std::make_shared<TBitmap>();
    TBitmap& wallpaper = *made;
    wallpaper.SetSize(primary.Place.Width, primary.Place.Height);
    const bool drawn = DrawPictureFile(&wallpaper, pictureFile, scale);
    const MonitorArea& work = primary.WorkArea;
    overlay(wallpaper, Rect(work.Left, work.Top, work.Left + work.Width, work.Top + work.Height));
    const AnsiString savedAs = std::filesystem::absolute(WallpaperFile).string();
    const AnsiString named = monitors.size() > 1 ? "wallpaper of the primary monitor " + primary.Name : "wallpaper";
    auto saving = std::make_unique<WallpaperSave>(made, drawn ? named + " from " + pictureFile + " saved as " + savedAs
                                                              : named + " of the desktop colour saved as " + savedAs +
                                                                    ": " + pictureFile + " could not be read");
    composing.Finish();
    lastComposition.Keep(Composition{savedAs, std::move(made), composing.Composed(), std::move(saving)});
    return WallpaperFile;
}

void DrawPicture(TBitmap* wallpaper, TBitmap* picture, bool scale)
{
    FillWithDesktopColour(*wallpaper);
    if (!scale) {
        wallpaper->Canvas()->Draw(CentredLeft(*wallpaper, picture->Width()), CentredTop(*wallpaper, picture->Height()),
                                  picture);
        return;
    }
    if (picture->Empty())
        return;
    const PictureSampling sampling = StretchedSampling(*wallpaper, picture->Width(), picture->Height());
    for (std::size_t i = 0; i < sampling.Rows.size(); ++i) {
        const TPixel* row = picture->ScanLine(sampling.Rows[i]);
        TPixel* out = wallpaper->ScanLine(static_cast<int>(i));
        for (const int column : sampling.Columns)
            *out++ = row[column];
    }
}

bool DrawPictureFile(TBitmap* wallpaper, const AnsiString& pictureFile, bool scale)
{
    return DrawThroughPlan(*wallpaper, scale,
                           [&](const SamplingPlan& plan) {
                               return PaintResult{PaintPictureFile(pictureFile, *wallpaper, plan), std::nullopt};
                           })
        .Painted;
}

PaintResult DrawPictureFileQuietly(TBitmap& wallpaper, const AnsiString& pictureFile, bool scale)
{
    return DrawThroughPlan(wallpaper, scale, [&](const SamplingPlan& plan) {
        return qvTJpeg().PaintSampled(pictureFile, wallpaper, plan);
    });
}

bool ApplyWallpaper(const AnsiString& fileName)
{
    const std::optional<Composition> composed = lastComposition.Take(std::filesystem::absolute(fileName).string());
    bool set = false;
    if (composed) {
        // The desktop's own picture is made while the file is written, and the desktop told of it once the file
        // is in place: where it cannot be written, the desktop is left as it was.
        set = SetDesktopWallpaper(*composed->Primary, composed->Others, [&] { return composed->Saving->Saved(); });
        composed->Saving->Finish();
    } else
        set = SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, fileName, SPIF_UPDATEINIFILE);
    Application->ProcessMessages();
    return set;
}

void FinishSavingWallpaper() { lastComposition.FinishSaving(); }
