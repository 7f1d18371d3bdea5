/*
 * Draws a calendar for a chosen day on a plain bitmap and reads the result back from its pixels.
 * The drawing half fills the bitmap with Background and sets the clock for the time of the
 * drawing. The reading half rests on two scans, one asking whether some pixel passes a test and
 * one finding the rectangle around those that do; the checks for rows, columns, ink and white
 * bands are built on them. Both scans clip to the bitmap, so an area wholly outside counts as
 * having no matching pixel.
 */
#include "tests/calendar/CalendarFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "calendar/DrawCalendar.h"
#include "platform/vcl/graphics/Canvas.h"
#include "tests/support/ClockScope.h"

namespace {

constexpr int WeekColumns = 7;
// A month can touch six weeks: with 6 empty cells before the first day, 31 days reach cell 37,
// past the 35 of five rows.
constexpr int MaxRows = 6;

// Whether the test holds for any pixel of the rectangle, clipped to the bitmap.
template <typename Test>
bool AnyPixel(const TBitmap& bitmap, const TRect& area, Test test)
{
    for (int y = std::max(area.Top, 0); y < std::min(area.Bottom, bitmap.Height()); ++y)
        for (int x = std::max(area.Left, 0); x < std::min(area.Right, bitmap.Width()); ++x)
            if (test(bitmap.ScanLine(y)[x]))
                return true;
    return false;
}

bool HasPixel(const TBitmap& bitmap, const TRect& area, TColor color)
{
    return AnyPixel(bitmap, area, [&](TPixel pixel) { return pixel == ColorToPixel(color); });
}

template <typename Test>
TRect BoundsWhere(const TBitmap& bitmap, const TRect& area, Test test)
{
    TRect bounds;
    for (int y = std::max(area.Top, 0); y < std::min(area.Bottom, bitmap.Height()); ++y) {
        for (int x = std::max(area.Left, 0); x < std::min(area.Right, bitmap.Width()); ++x) {
            if (!test(bitmap.ScanLine(y)[x]))
                continue;
            // A width of zero means that no pixel has been found yet. The first one must set the
            // rectangle outright, or the zero corner would stay in the minimum.
            if (bounds.Width() == 0)
                bounds = Rect(x, y, x + 1, y + 1);
            // Right and bottom are exclusive, hence the + 1: a lone pixel at (5, 7) gives 5, 7, 6,
            // 8.
            bounds = Rect(std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                          std::max(bounds.Bottom, y + 1));
        }
    }
    return bounds;
}

bool RowDrawn(const TBitmap& bitmap, const GridGeometry& grid, int row)
{
    for (int column = 1; column <= WeekColumns; ++column)
        if (DrawnIn(bitmap, grid.Inside(row, column)))
            return true;
    return false;
}

}  // namespace

const char* NameOf(CalendarPlace place)
{
    switch (place) {
    case CalendarPlace::TopLeft: return "top left";
    case CalendarPlace::TopRight: return "top right";
    case CalendarPlace::Centre: return "centre";
    case CalendarPlace::BottomRight: return "bottom right";
    case CalendarPlace::BottomLeft: return "bottom left";
    }
    // Reached when the value is none of the enumerators, which a cast can produce.
    return "?";
}

const char* NameOf(CalendarSize size) { return size == CalendarSize::Big ? "big" : "small"; }

std::unique_ptr<TBitmap> CalendarOn(const Day& today, const CalendarSettings& settings, int width, int height)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush.Color = Background;
    bitmap->Canvas()->FillRect(Rect(0, 0, width, height));
    DrawCalendarAt(today, settings, *bitmap);
    return bitmap;
}

void DrawCalendarAt(const Day& today, const CalendarSettings& settings, TBitmap& bitmap)
{
    // DrawCalendar is not given a day, so the date reaches it through the clock; the scope must
    // outlive the call.
    const ClockScope clock({today.Year, today.Month, today.Day});
    DrawCalendar(bitmap, settings.Options());
}

bool DrawnIn(const TBitmap& bitmap, const TRect& area)
{
    return AnyPixel(bitmap, area, [](TPixel pixel) { return pixel != ColorToPixel(Background); });
}

bool WhiteAcross(const TBitmap& bitmap, int y, int left, int right)
{
    return !AnyPixel(bitmap, Rect(left, y, right, y + 1), [](TPixel pixel) { return pixel != ColorToPixel(clWhite); });
}

Ink InkIn(const TBitmap& bitmap, const TRect& area)
{
    // Red is looked for first, so an area holding both colours counts as red.
    if (HasPixel(bitmap, area, clRed))
        return Ink::Red;
    if (HasPixel(bitmap, area, clBlack))
        return Ink::Black;
    return Ink::None;
}

TRect GridGeometry::Cell(int row, int column) const
{
    // In SmallTopLeft, column 1 of row 0 starts at -44 + 44 = 0 and spans 0 to 44 across and 48 to
    // 81 down.
    return Rect(Left + column * ColumnWidth, Top + row * RowHeight, Left + (column + 1) * ColumnWidth,
                Top + (row + 1) * RowHeight);
}

TRect GridGeometry::Inside(int row, int column) const
{
    const TRect cell = Cell(row, column);
    return Rect(cell.Left + 3, cell.Top + 3, cell.Right - 3, cell.Bottom - 3);
}

int RowsDrawn(const TBitmap& bitmap, const GridGeometry& grid)
{
    int rows = 0;
    // Rows are counted wherever they lie, so an empty row between drawn ones lowers the count
    // without ending it.
    for (int row = 0; row < MaxRows; ++row)
        rows += RowDrawn(bitmap, grid, row) ? 1 : 0;
    return rows;
}

int FirstColumnDrawn(const TBitmap& bitmap, const GridGeometry& grid)
{
    for (int column = 1; column <= WeekColumns; ++column)
        if (DrawnIn(bitmap, grid.Inside(0, column)))
            return column;
    return 0;
}

void ExpectWhiteBand(const TBitmap& bitmap, const TRect& band)
{
    EXPECT_TRUE(WhiteAcross(bitmap, band.Top, band.Left, band.Right)) << "first row " << band.Top;
    EXPECT_TRUE(WhiteAcross(bitmap, band.Bottom - 1, band.Left, band.Right)) << "last row " << band.Bottom - 1;
    // A row outside the bitmap has no pixel that is not white and so passes as white. The band
    // therefore needs a row of the bitmap above it and one below, or these two checks fail.
    EXPECT_FALSE(WhiteAcross(bitmap, band.Top - 1, band.Left, band.Right)) << "the row above, " << band.Top - 1;
    EXPECT_FALSE(WhiteAcross(bitmap, band.Bottom, band.Left, band.Right)) << "the row below, " << band.Bottom;
    // At the bitmap's edge this column is clipped to nothing and the check passes.
    EXPECT_FALSE(DrawnIn(bitmap, Rect(band.Left - 1, band.Top, band.Left, band.Bottom))) << "left of " << band.Left;
    EXPECT_FALSE(DrawnIn(bitmap, Rect(band.Right, band.Top, band.Right + 1, band.Bottom))) << "at " << band.Right;
}

TRect DrawnBounds(const TBitmap& bitmap, const TRect& area)
{
    return BoundsWhere(bitmap, area, [](TPixel pixel) { return pixel != ColorToPixel(Background); });
}

TRect InkBounds(const TBitmap& bitmap, const TRect& area)
{
    // White over the background, in any amount, stays on the line between their colours; black or red ink
    // takes a pixel off it.
    const auto offTheLine = [](TPixel pixel) {
        const int background[] = {GetRValue(Background), GetGValue(Background), GetBValue(Background)};
        const int colour[] = {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)};
        // The red channel gives the share of white: half white over 48, 112, 160 is about 151,
        // 183, 207, so red yields 0.5 and the other two must agree. Half black gives 24, 56, 80:
        // the share becomes about -0.12, which predicts a green near 95, far from 56.
        const double white = double(colour[0] - background[0]) / (255 - background[0]);
        // Channel 0 defined the share and would agree with itself. The tolerance of 2 absorbs the
        // rounding of blended channels to whole numbers.
        for (int channel = 1; channel < 3; ++channel)
            if (std::abs(colour[channel] - (background[channel] + white * (255 - background[channel]))) > 2)
                return true;
        return false;
    };
    return BoundsWhere(bitmap, area, offTheLine);
}
