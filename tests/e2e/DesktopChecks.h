#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/e2e/PngFile.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/TempFolder.h"

// The environment changes for the program started in a fresh home on a bare X session: no settings but
// those under `home`, the system's configuration folders under it too (`home`/xdg, made on demand), and
// no desktop named, so that the wallpaper goes onto the root window, and the window at its own size. The
// extra changes come last, so they win.
std::vector<std::string> FreshSession(const std::string& home, const std::vector<std::string>& extra = {});

// The value of a key in the desktop entry file at `path`; empty when it has none.
std::string DesktopEntryKey(const std::string& path, const std::string& key);

// How many pixels of the screenshot differ from the bitmap; -1 when their sizes differ.
int PixelsUnlike(const X11Session::Screenshot& shot, const TBitmap& bitmap);

// The rows in which a half of the wallpaper holds a long run of white: the calendar's bands are white, the
// pictures of the tests have none.
std::vector<int> RowsWithWhiteBands(const TBitmap& wallpaper, bool leftHalf);

// A part of the screen: the columns from Left up to Right and the rows from Top up to Bottom.
struct ScreenRegion {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// How far the screenshot's colours are from the bitmap's over the region: the mean of the channels' absolute
// differences, 0 to 255; 255 when the region does not lie within both.
double MeanDifference(const X11Session::Screenshot& shot, const TBitmap& bitmap, const ScreenRegion& region);
// The same over a screenshot that a compositor saved as PNG.
double MeanDifference(const PngPixels& shot, const TBitmap& bitmap, const ScreenRegion& region);

// Starts the command (found on PATH) with its standard output and error going to the file, where a failing
// test can look, and its standard input from the file descriptor given, if any; -1 when it cannot start.
pid_t StartWritingTo(const std::vector<std::string>& command, const std::string& file, int input = -1);

// The copy of a monitor's own wallpaper that the program left in the home's data folder
// (~/.local/share/pulvane/wallpaper-MONITOR-...png); empty where there is none.
std::filesystem::path MonitorCopy(const std::string& home, const std::string& monitor);

// Options in the home's settings: the big calendar with the name days at the bottom right, the pictures
// stretched.
void WriteCalendarOptions(const TempFolder& home);
