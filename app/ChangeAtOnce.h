#pragma once
class Tglowna;

// The automatic change of the window's picture folder made at once, without showing the window or counting
// down: the catalogue as a start builds it, then the change the countdown makes when it runs out. Returns the
// program's status: 0 when the desktop took the wallpaper, 1 when no picture could be used, the wallpaper could
// not be written, or no desktop was found or it refused the wallpaper. The reason is said as the countdown says
// it: in the log, and an error's box where there is a display.
int ChangeAtOnce(Tglowna& window);
