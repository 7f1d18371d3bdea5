#pragma once
#include "calendar/CalendarOptions.h"

class TBitmap;

// Draws this month's calendar onto the wallpaper when the options show one: a date line naming today, a
// white band of weekday names, the days in a grid with today framed and Sundays and fixed holidays in red,
// and, with the name days shown too, a white band "IMIENINY" with today's name days below it, at the
// options' place and size. The date comes from the program's clock. Texts off the white bands are ringed
// in white, so that they read on any picture.
void DrawCalendar(TBitmap& bitmap, const CalendarOptions& options);
