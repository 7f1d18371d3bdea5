#pragma once
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/RunProgram.h"

// The main window driven as a user drives it, with the pointer, at the places of its controls.
struct Spot {
    int X;
    int Y;
};
constexpr Spot Grid{40, 36}, More{102, 203}, AutoRun{26, 231}, Scaling{26, 259}, Calendar{26, 287},
    BottomLeft{30, 356}, Big{30, 414}, NameDays{22, 439}, Save{94, 469}, Link{50, 502};

// Moves the pointer onto a spot of the window, does xdotool's actions there (none: only the move) and gives
// the program a moment to answer.
inline void PointAt(const std::string& window, Spot spot, const std::vector<std::string>& actions = {})
{
    std::vector<std::string> command{"xdotool", "mousemove", "--window", window, std::to_string(spot.X),
                                     std::to_string(spot.Y)};
    command.insert(command.end(), actions.begin(), actions.end());
    RunProgram(command);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

// Clicks (or double-clicks, with 2) at a spot of the window.
inline void ClickAt(const std::string& window, Spot spot, int clicks = 1)
{
    PointAt(window, spot, {"click", "--repeat", std::to_string(clicks), "--delay", "60", "1"});
}
