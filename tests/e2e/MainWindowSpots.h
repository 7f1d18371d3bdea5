#pragma once

// A spot of the main window, in its client area.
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
