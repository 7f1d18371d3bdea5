#pragma once

namespace backend {

// A rectangle of the screen in screen pixels.
struct ScreenArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Bottom() const { return Top + Height; }
    int Right() const { return Left + Width; }
    bool operator==(const ScreenArea&) const = default;
};

// The top edge for a window `height` high whose top edge is at `top`, so that it ends within the work area
// (the screen without the desktop's panels): moved up just enough where it would pass the area's bottom, never
// above the area's top, and never down.
int TopWithinWorkArea(int top, int height, const ScreenArea& workArea);

// The start of a span of the given length placed at `wanted`, moved back inside [low, high) where it sticks
// out; a span longer than the whole starts at low.
int KeepInside(int wanted, int length, int low, int high);

// The top-left corner for a box of the given size: centred over the window, or over the work area where there
// is none, then moved back inside the work area where it sticks out (to its top-left corner where it is
// larger than the area).
struct ScreenPoint {
    int X = 0;
    int Y = 0;
};
ScreenPoint PlaceBox(int width, int height, const ScreenArea* over, const ScreenArea& workArea);

}  // namespace backend
