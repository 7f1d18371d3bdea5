#pragma once
#include <ostream>
#include <string>

// Where a window is on the X display that DISPLAY names, and its size, in pixels; all -1 when it cannot be read.
struct WindowBox {
    int Left = -1;
    int Top = -1;
    int Width = -1;
    int Height = -1;

    bool operator==(const WindowBox&) const = default;
    friend void PrintTo(const WindowBox& box, std::ostream* out)
    {
        *out << box.Width << "x" << box.Height << "+" << box.Left << "+" << box.Top;
    }
};

// The window's client area: the X window itself.
WindowBox ClientBox(const std::string& window);

// The client area together with the frame a window manager drew round it.
WindowBox FramedBox(const std::string& window);
