#pragma once
#include "calendar/CalendarOptions.h"
#include "platform/vcl/graphics/Types.h"

class TBitmap;

// Draws this month's calendar onto the wallpaper when the options show one: a date line naming today, a
// white band of weekday names, the days in a grid with today framed and Sundays and fixed holidays in red,
// and, with the name days shown too, a white band "IMIENINY" with today's name days below it, at the
// options' place and size. The date comes from the program's clock. Texts off the white bands are ringed
// in white, so that they read on any picture. The place is one of `area` (the part of the screen that the
// desktop's panels leave free), the size grown from the bitmap's width.
void DrawCalendar(TBitmap& bitmap, const CalendarOptions& options, const TRect& area);
// The same with the place one of the whole bitmap.
void DrawCalendar(TBitmap& bitmap, const CalendarOptions& options);
