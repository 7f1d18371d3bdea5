#pragma once
#include "platform/vcl/graphics/Types.h"

enum class CalendarSize { Small, Big };
enum class CalendarPlace { TopLeft, TopRight, Centre, BottomRight, BottomLeft };

// The calendar's measures, all grown from the width of the bitmap it is drawn on, so that it keeps its
// proportions on any screen. The font sizes are in points; the layout uses the same numbers as pixels.
struct CalendarLayout {
    int DateFontSize;     // the date line and the day numbers
    int WeekdayFontSize;  // the weekday names
    int NameFontSize;     // "IMIENINY" and the names
    int ColumnWidth;
    int RowHeight;   // of the date line and of each week row
    int BandHeight;  // of each white band and of each line of names
    int NameColumnWidth;
    int HaloOffset;  // of the date line and the day numbers
};

CalendarLayout MeasureCalendar(int bitmapWidth, CalendarSize size);

// The top-left corner of the calendar placed in `area` of the bitmap (its corners and centre): the left edge of
// column 0, one column left of the seven drawn ones, and the top of the date line. The bottom and centre places
// keep room for six week rows and six bands whatever the month; what lies past the bitmap's edges is clipped
// when drawn.
TPoint CalendarOrigin(const CalendarLayout& layout, CalendarPlace place, const TRect& area);
