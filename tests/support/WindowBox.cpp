/*
 * Reads a window's place and size from the text that xwininfo prints, and widens that box by the
 * frame extents that xprop reports.
 */
#include "tests/support/WindowBox.h"

#include <cstdlib>
#include <sstream>

#include "tests/support/RunProgram.h"

// xwininfo, not xdotool: xdotool counts a window manager's title bar twice in a framed window's place.
WindowBox ClientBox(const std::string& window)
{
    std::istringstream lines(RunProgram({"xwininfo", "-id", window}).Output);
    WindowBox box;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(':');
        const std::size_t start = line.find_first_not_of(' ');
        if (colon == std::string::npos || start > colon)
            continue;
        // The name lies between the indentation and the first colon: "  Width: 640" gives "Width"
        // and 640.
        const std::string name = line.substr(start, colon - start);
        const int value = std::atoi(line.c_str() + colon + 1);
        if (name == "Absolute upper-left X")
            box.Left = value;
        else if (name == "Absolute upper-left Y")
            box.Top = value;
        else if (name == "Width")
            box.Width = value;
        else if (name == "Height")
            box.Height = value;
    }
    return box;
}

WindowBox FramedBox(const std::string& window)
{
    const WindowBox client = ClientBox(window);
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const std::string extents = RunProgram({"xprop", "-id", window, "_NET_FRAME_EXTENTS"}).Output;
    const std::size_t equals = extents.find('=');
    // A width still at -1 means that ClientBox read no size; adding the extents to it would give a
    // box that looks real.
    if (equals == std::string::npos || client.Width < 0)
        return {};
    std::istringstream widths(extents.substr(equals + 1));
    int left = 0, right = 0, top = 0, bottom = 0;
    char comma = 0;
    if (!(widths >> left >> comma >> right >> comma >> top >> comma >> bottom))
        return {};
    // A client of 640 x 480 at 100, 120 with extents 5, 5, 25, 5 gives 650 x 510 at 95, 95.
    return {client.Left - left, client.Top - top, client.Width + left + right, client.Height + top + bottom};
}
