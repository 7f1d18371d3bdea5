#pragma once
#include <memory>

#include "calendar/CalendarOptions.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Types.h"

// The calendar's options with the defaults of these tests: the calendar on, small, at top left.
struct CalendarSettings {
    bool Calendar = true;
    bool NameDays = false;
    CalendarPlace Place = CalendarPlace::TopLeft;
    CalendarSize Size = CalendarSize::Small;

    CalendarOptions Options() const { return {Calendar, NameDays, Place, Size}; }
};

// How a place or a size is named in a test's trace.
const char* NameOf(CalendarPlace place);
const char* NameOf(CalendarSize size);

struct Day {
    int Year;
    int Month;
    int Day;
};

// What lies under the calendar: one colour that the calendar never draws in.
constexpr TColor Background = RGB(0x30, 0x70, 0xA0);

// Draws the calendar with these settings onto the bitmap at noon of the day.
void DrawCalendarAt(const Day& today, const CalendarSettings& settings, TBitmap& bitmap);

// A bitmap all Background, with the calendar drawn on it with these settings at noon of the day.
std::unique_ptr<TBitmap> CalendarOn(const Day& today, const CalendarSettings& settings, int width = 1024,
                                    int height = 768);

// Whether any pixel of the rectangle, clipped to the bitmap, differs from Background.
bool DrawnIn(const TBitmap& bitmap, const TRect& area);
// Whether the row is white from left to right (excluded): the rows of a white band.
bool WhiteAcross(const TBitmap& bitmap, int y, int left, int right);

enum class Ink { None, Black, Red };
// The colour of the text drawn in the rectangle: red or black where some pixel has it in full, as the
// inside of a glyph has; the white halo and the blended edges do not count.
Ink InkIn(const TBitmap& bitmap, const TRect& area);

// Where the week rows of a drawn calendar lie.
struct GridGeometry {
    int Left;  // the left edge of column 0; the columns drawn are 1 to 7
    int Top;   // the top of row 0
    int ColumnWidth;
    int RowHeight;

    TRect Cell(int row, int column) const;
    // The cell without its border, where the frame of today lies: only the day's number is drawn here.
    TRect Inside(int row, int column) const;
    int Bottom(int rows) const { return Top + rows * RowHeight; }
};

// The small calendar on a bitmap 1024 pixels wide: columns 44 wide, rows 33 high, the grid below a date line
// of 33 and a band of 15. At top left, and in the centre of 1024 x 768.
constexpr GridGeometry SmallTopLeft{-44, 48, 44, 33};
constexpr GridGeometry SmallCentre{336, 288, 44, 33};

// How many week rows hold something, and the column of the first day in row 0 (0 when none does).
int RowsDrawn(const TBitmap& bitmap, const GridGeometry& grid);
int FirstColumnDrawn(const TBitmap& bitmap, const GridGeometry& grid);

// Checks that the rectangle is a white band: its first and last rows white across, the rows just above and
// below it not, and nothing drawn in the columns just left and right of it (where they lie in the bitmap).
void ExpectWhiteBand(const TBitmap& bitmap, const TRect& band);

// The smallest rectangle holding every pixel drawn in the area; all zero when nothing is.
TRect DrawnBounds(const TBitmap& bitmap, const TRect& area);
// The same for the text's own ink, black or red, to its faintest edge, without its white halo.
TRect InkBounds(const TBitmap& bitmap, const TRect& area);
