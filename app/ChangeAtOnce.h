#pragma once
class Tglowna;

// The automatic change of the window's picture folder made at once, without showing the window or counting
// down: the catalogue as a start builds it, then the change the countdown makes when it runs out. Returns the
// program's status: 0 when the wallpaper was set, 1 when it was not, the reason said as the countdown says it
// (the log, and its box where there is a display).
int ChangeAtOnce(Tglowna& window);
