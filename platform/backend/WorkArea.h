#pragma once

namespace backend {

// A rectangle of the screen in screen pixels.
struct ScreenArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Bottom() const { return Top + Height; }
};

// The top edge for a window `height` high whose top edge is at `top`, so that it ends within the work area
// (the screen without the desktop's panels): moved up just enough where it would pass the area's bottom, never
// above the area's top, and never down.
int TopWithinWorkArea(int top, int height, const ScreenArea& workArea);

}  // namespace backend
