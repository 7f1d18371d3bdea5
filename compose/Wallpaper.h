#pragma once
#include <functional>
#include <vector>

#include "compose/OtherMonitorWallpapers.h"
#include "platform/desktop/Monitors.h"
#include "platform/pictures/PictureDecoder.h"
#include "platform/vcl/graphics/Bitmap.h"

// Draws over the picture before the wallpaper is saved (the calendar), within the work area: the part of the
// wallpaper that the desktop's panels leave free.
using WallpaperOverlay = std::function<void(TBitmap& wallpaper, const TRect& workArea)>;

// Composes the wallpaper from the picture file (a name in the current folder) on a bitmap of the primary
// monitor's size, stretched over it or centred, lets the overlay draw on it, begins to save it as "tapeta.bmp" in
// the current folder and returns that name; the wallpapers stay in memory until ApplyWallpaper of that name hands
// them to the desktop, or the next composition begins. Meanwhile, on threads of their own, the other monitors'
// wallpapers are composed at their own sizes without the overlay, from the pictures `others` chooses, and saved as
// their copies (WallpaperCopies.h). The file is written on a thread of its own and is in place, whole, once
// ApplyWallpaper or FinishSavingWallpaper returns or the next composition begins; a file that cannot be replaced
// at all (read-only, in a folder that cannot be written) raises its error here, one that fails while it is
// written raises it there. Says in the program's log which picture each wallpaper was made from and, once it is,
// where it was saved.
AnsiString ComposeWallpaper(const AnsiString& pictureFile, bool scale, const WallpaperOverlay& overlay,
                            const OtherMonitorChoice& others = {});

// The same on the given monitors, the primary first.
AnsiString ComposeWallpaperOn(const std::vector<Monitor>& monitors, const AnsiString& pictureFile, bool scale,
                              const WallpaperOverlay& overlay, const OtherMonitorChoice& others);

// Fills the wallpaper with the desktop colour, then draws the picture over all of it, scaled by one factor
// so that it covers the wallpaper and cut evenly where it passes it, or at its own size in the middle.
void DrawPicture(TBitmap* wallpaper, TBitmap* picture, bool scale);

// Draws the picture file as DrawPicture draws its decoded bitmap, decoding only the rows that show, straight
// into the wallpaper. A file that cannot be decoded leaves the desktop colour, after its error is shown, and
// false is returned.
bool DrawPictureFile(TBitmap* wallpaper, const AnsiString& pictureFile, bool scale);

// The same showing nothing, on any thread: the decoder's error is returned.
PaintResult DrawPictureFileQuietly(TBitmap& wallpaper, const AnsiString& pictureFile, bool scale);

// Makes the file the desktop's wallpaper, then lets the window repaint; returns whether the desktop took it. The
// file that the last composition saved is not read again: the desktop is handed the wallpapers composed, while the
// file is still being written, and is told of them only once it is in place. Raises the error that kept the file
// from being written, and the desktop is then left as it was.
bool ApplyWallpaper(const AnsiString& fileName);

// Waits until the file of the last composition is in place, and raises the error that kept it from being written.
void FinishSavingWallpaper();
