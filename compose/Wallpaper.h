#pragma once
#include <functional>

#include "platform/vcl/graphics/Bitmap.h"

// Draws over the picture before the wallpaper is saved (the calendar).
using WallpaperOverlay = std::function<void(TBitmap& wallpaper)>;

// Composes the wallpaper from the picture file (a name in the current folder) on a bitmap of the primary
// screen's size, stretched over it or centred, lets the overlay draw on it, saves it as "tapeta.bmp" in the
// current folder and returns that name. Says in the program's log which picture the wallpaper was made from
// and where it was saved.
AnsiString ComposeWallpaper(const AnsiString& pictureFile, bool scale, const WallpaperOverlay& overlay);

// Fills the wallpaper with the desktop colour, then draws the picture over all of it, scaled by one factor
// so that it covers the wallpaper and cut evenly where it passes it, or at its own size in the middle.
void DrawPicture(TBitmap* wallpaper, TBitmap* picture, bool scale);

// Draws the picture file as DrawPicture draws its decoded bitmap, decoding only the rows that show, straight
// into the wallpaper. A file that cannot be decoded leaves the desktop colour, after its error is shown, and
// false is returned.
bool DrawPictureFile(TBitmap* wallpaper, const AnsiString& pictureFile, bool scale);

// Makes the file the desktop's wallpaper, then lets the window repaint.
void ApplyWallpaper(const AnsiString& fileName);
