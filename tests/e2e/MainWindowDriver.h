#pragma once
#include <string>
#include <vector>

#include "tests/e2e/X11Session.h"

// The main window driven as a user drives it, with the pointer, at the places of its controls.
struct Spot {
    int X;
    int Y;
};

// Where a user points at the main window's controls, in its client area: the middle of each control as the
// window's layout places it, read by the loader the program builds its window with.
struct MainWindowSpots {
    Spot Grid;  // the first picture's row
    Spot More, AutoRun, Scaling, Calendar, BottomLeft, Big, NameDays, Save, Link;
    Spot SaveTop;  // the save button's top rows, all that shows of it on a short screen
};
const MainWindowSpots& Spots();

// Moves the pointer onto a spot of the window and does xdotool's actions there (none: only the move). It
// waits for nothing: the caller waits for what the program does in answer.
void PointAt(const std::string& window, Spot spot, const std::vector<std::string>& actions = {});

// Clicks (or double-clicks, with 2) at a spot of the window.
void ClickAt(const std::string& window, Spot spot, int clicks = 1);

// Clicks at a spot and waits until the window shows something else than before and has settled there, as it
// does once a control has answered the click; false when that did not happen within ten seconds.
bool ClickAndSeeChange(const std::string& window, Spot spot);
