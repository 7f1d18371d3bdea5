#pragma once
#include <chrono>
#include <string>
#include <thread>

#include "tests/support/RunProgram.h"

// The main window driven as a user drives it, with the pointer, at the places of its controls.
struct Spot {
    int X;
    int Y;
};
constexpr Spot Grid{40, 36}, More{102, 203}, AutoRun{26, 231}, Scaling{26, 259}, Calendar{26, 287},
    BottomLeft{30, 356}, Big{30, 414}, NameDays{22, 439}, Save{94, 469};

// Clicks (or double-clicks, with 2) at a spot of the window and gives the program a moment to answer.
inline void ClickAt(const std::string& window, Spot spot, int clicks = 1)
{
    RunProgram({"xdotool", "mousemove", "--window", window, std::to_string(spot.X), std::to_string(spot.Y), "click",
                "--repeat", std::to_string(clicks), "--delay", "60", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}
