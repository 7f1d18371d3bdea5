#pragma once

class TBitmap;
class TForm;

// Draws this month's calendar onto the wallpaper when the window's "CBKalendarz" option is on: a date line
// naming today, a white band of weekday names, the days in a grid with today framed and Sundays and fixed
// holidays in red, and, with "CBImieniny" on too, a white band "IMIENINY" with today's name days below it.
// Place and size come from the window's option buttons (CalendarOptions.h), the date from the program's
// clock. Texts off the white bands are ringed in white, so that they read on any picture.
void DrawCalendar(TForm* window, TBitmap* bitmap);
