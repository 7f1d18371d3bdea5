/*
 * Sizes the calendar from the bitmap's width, then finds its origin from those sizes, with
 * fractions of a pixel dropped at every division.
 */
#include "calendar/CalendarLayout.h"

namespace {

constexpr int ReservedRows = 6;

}  // namespace

CalendarLayout MeasureCalendar(int bitmapWidth, CalendarSize size)
{
    // The larger divisor gives the smaller calendar: at width 1920, Big has a date font of 1920 /
    // 60 = 32 and columns of 128, Small 1920 / 90 = 21 and columns of 84.
    const int divisor = size == CalendarSize::Big ? 2 : 3;
    const int dateFont = bitmapWidth / (30 * divisor);
    const int weekdayFont = bitmapWidth / (60 * divisor);
    return {
        .DateFontSize = dateFont,
        .WeekdayFontSize = weekdayFont,
        .NameFontSize = bitmapWidth / (48 * divisor),
        .ColumnWidth = 4 * dateFont,
        .RowHeight = 3 * dateFont,
        .BandHeight = 3 * weekdayFont,
        .NameColumnWidth = 14 * weekdayFont,
        .HaloOffset = dateFont / 4,
    };
}

TPoint CalendarOrigin(const CalendarLayout& layout, CalendarPlace place, const TRect& area)
{
    const int column = layout.ColumnWidth;
    const int reservedHeight = ReservedRows * (layout.RowHeight + layout.BandHeight);
    switch (place) {
    // Column 0 stays empty, so starting one column left puts column 1 on the area's left edge. On
    // the right, eight columns back puts column 7's right edge on area.Right.
    case CalendarPlace::TopLeft: return {area.Left - column, area.Top};
    case CalendarPlace::TopRight: return {area.Right - 8 * column, area.Top};
    case CalendarPlace::BottomRight: return {area.Right - 8 * column, area.Bottom - reservedHeight};
    case CalendarPlace::BottomLeft: return {area.Left - column, area.Bottom - reservedHeight};
    case CalendarPlace::Centre:
        // The span of eight columns from column 0 is what is centred, so the drawn seven sit half a column
        // right of the middle.
        return {area.Left + area.Width() / 2 - 4 * column, area.Top + area.Height() / 2 - reservedHeight / 2};
    }
    return {};
}
