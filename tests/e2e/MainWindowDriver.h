#pragma once
#include <string>
#include <vector>

#include "tests/e2e/MainWindowSpots.h"
#include "tests/e2e/X11Session.h"

// The main window driven as a user drives it, with the pointer, at the places of its controls.

// Moves the pointer onto a spot of the window and does xdotool's actions there (none: only the move). It
// waits for nothing: the caller waits for what the program does in answer.
void PointAt(const std::string& window, Spot spot, const std::vector<std::string>& actions = {});

// Clicks (or double-clicks, with 2) at a spot of the window.
void ClickAt(const std::string& window, Spot spot, int clicks = 1);

// Clicks at a spot and waits until the window shows something else than before and has settled there, as it
// does once a control has answered the click; false when that did not happen within ten seconds.
bool ClickAndSeeChange(const std::string& window, Spot spot);
