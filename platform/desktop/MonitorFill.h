#pragma once
#include <vector>

class TBitmap;

// Where a monitor shows on the root window, in root pixels.
struct MonitorArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const MonitorArea&) const = default;
};

// Fills `root` monitor by monitor with the wallpaper as the established X11 setters do with one picture
// per monitor (feh --bg-fill): scaled to cover the monitor with its proportions kept, the overflow cut off
// evenly on both sides. A monitor of the wallpaper's own size shows it pixel for pixel. Monitors are drawn
// in order, so where two overlap the later one shows; what no monitor covers is black.
void FillMonitors(const TBitmap& wallpaper, const std::vector<MonitorArea>& monitors, TBitmap& root);

// A monitor and the wallpaper it shows.
struct MonitorShown {
    MonitorArea Area;
    const TBitmap* Wallpaper = nullptr;
};

// The same with each monitor's own wallpaper.
void FillMonitors(const std::vector<MonitorShown>& monitors, TBitmap& root);
