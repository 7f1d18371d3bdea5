#include "calendar/DrawCalendar.h"

#include <string>
#include <vector>

#include "calendar/CalendarDays.h"
#include "calendar/CalendarLayout.h"
#include "calendar/CalendarOptions.h"
#include "calendar/CalendarTexts.h"
#include "calendar/NameDays.h"
#include "calendar/TextHalo.h"
#include "platform/base/DateUtils.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"

namespace {

constexpr int MaxWeekRows = 6;
constexpr int NamesPerLine = 4;
constexpr int NameHaloOffset = 1;
const AnsiString NameDaysHeading = "IMIENINY";

TFont CalendarFont(const char* face, int points)
{
    TFont font;
    font.Name = face;
    font.SetSize(points);
    font.Color = clBlack;
    return font;
}

// Draws one calendar, band by band from the top: top_ is where the next band begins.
class CalendarPainter {
public:
    CalendarPainter(TBitmap& bitmap, const CalendarLayout& layout, TPoint origin)
        : bitmap_(bitmap), canvas_(*bitmap.Canvas()), layout_(layout),
          dateFont_(CalendarFont("Arial Black", layout.DateFontSize)),
          weekdayFont_(CalendarFont("Arial", layout.WeekdayFontSize)),
          nameFont_(CalendarFont("Arial Black", layout.NameFontSize)), left_(origin.X), top_(origin.Y)
    {
        canvas_.Brush.Style = bsClear;
        canvas_.Pen.Style = psClear;
    }

    void DrawDateLine(TDateTime today)
    {
        const AnsiString text = DateLine(today);
        canvas_.Font.Assign(dateFont_);
        const TPoint at = CentredIn(text, Rect(ColumnLeft(1), top_, ColumnLeft(8), top_ + layout_.RowHeight));
        DrawWithHalo(at.X, at.Y, text, layout_.HaloOffset, clBlack);
        top_ += layout_.RowHeight;
    }

    void DrawWeekdayBand()
    {
        FillBand();
        canvas_.Font.Assign(weekdayFont_);
        // The names sit on the band's white as an opaque background of their own.
        canvas_.Brush.Style = bsSolid;
        canvas_.Brush.Color = clWhite;
        for (int column = 1; column <= 7; ++column) {
            const AnsiString name = WeekdayName(column);
            const TRect box = Rect(ColumnLeft(column), top_, ColumnLeft(column + 1), top_ + layout_.BandHeight);
            const TPoint at = CentredIn(name, box);
            canvas_.TextOut(at.X, at.Y, name);
        }
        canvas_.Brush.Style = bsClear;
        top_ += layout_.BandHeight;
    }

    // Walks the month from its first day, cell by cell along the rows, framing today, and returns how many
    // rows it used.
    int DrawMonthGrid(int year, int month, int today)
    {
        canvas_.Font.Assign(dateFont_);
        TDateTime walk = EncodeDate(year, month, 1);
        const int firstColumn = MondayFirstWeekday(walk);
        int rowsUsed = 0;
        for (int row = 0; row < MaxWeekRows; ++row) {
            for (int column = row == 0 ? firstColumn : 1; column <= 7; ++column) {
                int walkYear = 0, walkMonth = 0, walkDay = 0;
                DecodeDate(walk, walkYear, walkMonth, walkDay);
                if (walkMonth != month)
                    return rowsUsed;
                const TRect cell = Rect(ColumnLeft(column), top_ + row * layout_.RowHeight, ColumnLeft(column + 1),
                                        top_ + (row + 1) * layout_.RowHeight);
                if (walkDay == today)
                    DrawFrame(cell);
                const AnsiString number = std::to_string(walkDay);
                const TPoint at = CentredIn(number, cell);
                DrawWithHalo(at.X, at.Y, number, layout_.HaloOffset, IsRedDay(walk) ? clRed : clBlack);
                rowsUsed = row + 1;
                walk += 1;
            }
        }
        return rowsUsed;
    }

    void DrawNameDays(int rowsUsed, const std::vector<AnsiString>& names)
    {
        top_ += rowsUsed * layout_.RowHeight;
        FillBand();
        canvas_.Font.Assign(nameFont_);
        canvas_.TextOut(ColumnLeft(1), LineTop(top_, NameDaysHeading), NameDaysHeading);
        top_ += layout_.BandHeight;
        for (std::size_t k = 0; k < names.size(); ++k) {
            const int column = static_cast<int>(k % NamesPerLine);
            const int line = static_cast<int>(k / NamesPerLine);
            DrawWithHalo(ColumnLeft(1) + layout_.NameColumnWidth * column,
                         LineTop(top_ + line * layout_.BandHeight, names[k]), names[k], NameHaloOffset, clBlack);
        }
    }

private:
    int ColumnLeft(int column) const { return left_ + column * layout_.ColumnWidth; }

    // The top of a text set in the middle of a band-high line that starts at lineTop.
    int LineTop(int lineTop, const AnsiString& text) const
    {
        return lineTop + layout_.BandHeight / 2 - canvas_.TextHeight(text) / 2;
    }

    // A white band across the seven columns, as high as a band, at top_.
    void FillBand()
    {
        canvas_.Brush.Style = bsSolid;
        canvas_.Brush.Color = clWhite;
        canvas_.FillRect(Rect(ColumnLeft(1), top_, ColumnLeft(8), top_ + layout_.BandHeight));
        canvas_.Brush.Style = bsClear;
    }

    // Where a text goes to sit in the middle of the box.
    TPoint CentredIn(const AnsiString& text, const TRect& box) const
    {
        return {box.Left + box.Width() / 2 - canvas_.TextWidth(text) / 2,
                box.Top + box.Height() / 2 - canvas_.TextHeight(text) / 2};
    }

    // The text in white a little to each side, then in its colour on top, so that it reads on any picture.
    void DrawWithHalo(int x, int y, const AnsiString& text, int offset, TColor color)
    {
        DrawTextHalo(bitmap_, x, y, text, offset);
        canvas_.Font.Color = color;
        canvas_.TextOut(x, y, text);
    }

    // Three lines along the cell's border, white, black and white from the outside in.
    void DrawFrame(const TRect& cell)
    {
        canvas_.Pen.Style = psSolid;
        canvas_.Pen.Color = clWhite;
        canvas_.Rectangle(cell.Left - 1, cell.Top - 1, cell.Right + 1, cell.Bottom + 1);
        canvas_.Rectangle(cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1);
        canvas_.Pen.Color = clBlack;
        canvas_.Rectangle(cell.Left, cell.Top, cell.Right, cell.Bottom);
        canvas_.Pen.Style = psClear;
    }

    TBitmap& bitmap_;
    TCanvas& canvas_;
    const CalendarLayout layout_;
    const TFont dateFont_;
    const TFont weekdayFont_;
    const TFont nameFont_;
    const int left_;
    int top_;
};

}  // namespace

void DrawCalendar(TBitmap& bitmap, const CalendarOptions& options)
{
    DrawCalendar(bitmap, options, Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

void DrawCalendar(TBitmap& bitmap, const CalendarOptions& options, const TRect& area)
{
    if (!options.ShowCalendar)
        return;
    const TDateTime today = Date();
    int year = 0, month = 0, day = 0;
    DecodeDate(today, year, month, day);
    const CalendarLayout layout = MeasureCalendar(bitmap.Width(), options.Size);
    CalendarPainter painter(bitmap, layout, CalendarOrigin(layout, options.Place, area));
    painter.DrawDateLine(today);
    painter.DrawWeekdayBand();
    const int rowsUsed = painter.DrawMonthGrid(year, month, day);
    if (options.ShowNameDays)
        painter.DrawNameDays(rowsUsed, FindNameDays(day, month));
}
