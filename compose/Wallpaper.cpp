#include "compose/Wallpaper.h"

#include "calendar/DrawCalendar.h"
#include "jpeg/JpegImage.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/FileReplace.h"
#include "platform/vcl/FormLoader.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/SystemParametersInfo.h"
#include "platform/win/SystemMetrics.h"

namespace {
const AnsiString WallpaperFile = "tapeta.bmp";
}  // namespace

AnsiString ComposeWallpaper(TForm& window, const AnsiString& pictureFile)
{
    TBitmap wallpaper;
    qvTJpegImage picture(nullptr);
    picture.SetFileName(pictureFile);
    wallpaper.SetWidth(GetSystemMetrics(SM_CXSCREEN));
    wallpaper.SetHeight(GetSystemMetrics(SM_CYSCREEN));
    const bool scale = FindComponent<TCheckBox>(window, "CBSkala")->Checked();
    DrawPicture(&wallpaper, picture.Picture()->Bitmap(), scale);
    DrawCalendar(&window, &wallpaper);
    ReplaceFile(WallpaperFile, [&](const AnsiString& temporary) { wallpaper.SaveToFile(temporary); });
    return WallpaperFile;
}

void DrawPicture(TBitmap* wallpaper, TBitmap* picture, bool scale)
{
    const int width = wallpaper->Width();
    const int height = wallpaper->Height();
    TCanvas& canvas = *wallpaper->Canvas();
    canvas.Brush = {clBackground, bsSolid};
    canvas.FillRect(Rect(0, 0, width, height));
    if (scale)
        canvas.StretchDraw(Rect(0, 0, width, height), picture);
    else
        canvas.Draw(width / 2 - picture->Width() / 2, height / 2 - picture->Height() / 2, picture);
}

void ApplyWallpaper(const AnsiString& fileName)
{
    SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, fileName, SPIF_UPDATEINIFILE);
    Application->ProcessMessages();
}
