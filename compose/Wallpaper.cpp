#include "compose/Wallpaper.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "jpeg/JpegImage.h"
#include "platform/vcl/controls/Application.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/base/FileReplace.h"
#include "platform/base/ProgramLog.h"
#include "platform/win/SystemParametersInfo.h"
#include "platform/win/SystemMetrics.h"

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

// The picture over the whole wallpaper, as the canvas stretches a bitmap.
PictureSampling StretchedSampling(const TBitmap& wallpaper, int width, int height)
{
    return {{0, 0}, StretchPositions(height, wallpaper.Height(), 0, wallpaper.Height()),
            StretchPositions(width, wallpaper.Width(), 0, wallpaper.Width())};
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
    return {{std::max(left, 0), std::max(top, 0)}, visible(top, height, wallpaper.Height()),
            visible(left, width, wallpaper.Width())};
}

}  // namespace

AnsiString ComposeWallpaper(const AnsiString& pictureFile, bool scale, const WallpaperOverlay& overlay)
{
    TBitmap wallpaper;
    wallpaper.SetWidth(GetSystemMetrics(SM_CXSCREEN));
    wallpaper.SetHeight(GetSystemMetrics(SM_CYSCREEN));
    const bool drawn = DrawPictureFile(&wallpaper, pictureFile, scale);
    overlay(wallpaper);
    ReplaceFile(WallpaperFile, [&](TFileStream& file) { wallpaper.SaveToStream(&file); });
    const AnsiString savedAs = std::filesystem::absolute(WallpaperFile).string();
    LogLine(drawn ? "wallpaper from " + pictureFile + " saved as " + savedAs
                  : "wallpaper of the desktop colour saved as " + savedAs + ": " + pictureFile + " could not be read");
    return WallpaperFile;
}

void DrawPicture(TBitmap* wallpaper, TBitmap* picture, bool scale)
{
    FillWithDesktopColour(*wallpaper);
    TCanvas& canvas = *wallpaper->Canvas();
    if (scale)
        canvas.StretchDraw(Rect(0, 0, wallpaper->Width(), wallpaper->Height()), picture);
    else
        canvas.Draw(CentredLeft(*wallpaper, picture->Width()), CentredTop(*wallpaper, picture->Height()), picture);
}

bool DrawPictureFile(TBitmap* wallpaper, const AnsiString& pictureFile, bool scale)
{
    // A stretched picture covers every pixel, so the desktop colour is only needed where it does not show.
    if (!scale)
        FillWithDesktopColour(*wallpaper);
    const SamplingPlan plan = [&](int width, int height) {
        return scale ? StretchedSampling(*wallpaper, width, height) : CentredSampling(*wallpaper, width, height);
    };
    if (PaintJpegFile(pictureFile, *wallpaper, plan))
        return true;
    FillWithDesktopColour(*wallpaper);
    return false;
}

void ApplyWallpaper(const AnsiString& fileName)
{
    SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, fileName, SPIF_UPDATEINIFILE);
    Application->ProcessMessages();
}
