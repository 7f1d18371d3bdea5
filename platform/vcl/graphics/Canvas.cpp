/*
 * Draws filled rectangles, outlines, text and other pictures on a surface, and reads and sets
 * single pixels. Each call asks the surface for its view afresh, so a bitmap resized between calls
 * is drawn at its new size. Rectangles are cut to the surface by ClipTo before pixels are touched,
 * and colours pass through ColorToPixel, which also resolves system colours.
 */
#include "platform/vcl/graphics/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/vcl/graphics/TextRenderer.h"

namespace {

constexpr TColor InvalidColor = 0xFFFFFFFF;

// A rectangle wholly outside the surface comes back with a width or height of zero or less, which
// Fill and StretchDraw test for.
TRect ClipTo(const PixelView& pixels, const TRect& rect)
{
    return {std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, pixels.Width),
            std::min(rect.Bottom, pixels.Height)};
}

void Fill(const PixelView& pixels, const TRect& rect, TColor color)
{
    const TRect clipped = ClipTo(pixels, rect);
    if (clipped.Width() <= 0 || clipped.Height() <= 0)
        return;
    const TPixel pixel = ColorToPixel(color);
    for (int y = clipped.Top; y < clipped.Bottom; ++y)
        std::fill(pixels.Row(y) + clipped.Left, pixels.Row(y) + clipped.Right, pixel);
}

}  // namespace

void TCanvas::FillRect(const TRect& rect)
{
    if (Brush.Style == bsSolid)
        Fill(surface_.View(), rect, Brush.Color);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    if (Pen.Style == psClear) {
        // Without a pen the filled area ends one pixel short on the right and at the bottom, where the
        // outline would have been.
        FillRect(Rect(x1, y1, x2 - 1, y2 - 1));
        return;
    }
    // Rectangle(0, 0, 10, 5) fills columns 1 to 8 of rows 1 to 3, then draws rows 0 and 4 and
    // columns 0 and 9. At one or two pixels wide the inside is empty and Fill skips it.
    FillRect(Rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1));
    const PixelView pixels = surface_.View();
    Fill(pixels, Rect(x1, y1, x2, y1 + 1), Pen.Color);
    Fill(pixels, Rect(x1, y2 - 1, x2, y2), Pen.Color);
    Fill(pixels, Rect(x1, y1, x1 + 1, y2), Pen.Color);
    Fill(pixels, Rect(x2 - 1, y1, x2, y2), Pen.Color);
}

void TCanvas::TextOut(int x, int y, const AnsiString& text)
{
    // The cell has to be filled before the text is drawn, or it would cover the glyphs.
    if (Brush.Style == bsSolid) {
        const TextExtent extent = MeasureText(Font, text);
        Fill(surface_.View(), Rect(x, y, x + extent.Width, y + extent.Height), Brush.Color);
    }
    DrawText(surface_, x, y, Font, text);
}

int TCanvas::TextWidth(const AnsiString& text) const { return MeasureText(Font, text).Width; }

int TCanvas::TextHeight(const AnsiString& text) const { return MeasureText(Font, text).Height; }

void TCanvas::Draw(int x, int y, const PixelSurface* source)
{
    const ConstPixelView from = source->View();
    const PixelView pixels = surface_.View();
    // Subtracting x and y turns target positions back into source ones: a source 10 wide drawn at
    // x = -3 shows its columns 3 to 9 at 0 to 6.
    const TRect target = ClipTo(pixels, Rect(x, y, x + from.Width, y + from.Height));
    for (int row = target.Top; row < target.Bottom; ++row)
        std::copy(from.Row(row - y) + (target.Left - x), from.Row(row - y) + (target.Right - x),
                  pixels.Row(row) + target.Left);
}

std::vector<int> StretchPositions(int sourceSize, int targetSize, int first, int last)
{
    std::vector<int> positions;
    positions.reserve(static_cast<std::size_t>(std::max(last - first, 0)));
    for (int i = first; i < last; ++i)
        positions.push_back(static_cast<int>(std::int64_t{i} * sourceSize / targetSize));
    return positions;
}

void TCanvas::StretchDraw(const TRect& rect, const PixelSurface* source)
{
    const ConstPixelView from = source->View();
    if (rect.Width() <= 0 || rect.Height() <= 0 || from.Empty())
        return;
    const PixelView pixels = surface_.View();
    const TRect target = ClipTo(pixels, rect);
    if (target.Width() <= 0 || target.Height() <= 0)
        return;
    // Positions count from the edge of the uncut rectangle, so clipping does not change the scale:
    // 4 columns stretched over 8 from Left = -4 start at position 4, source column 2. The columns
    // are worked out once and serve all rows.
    const std::vector<int> columns =
        StretchPositions(from.Width, rect.Width(), target.Left - rect.Left, target.Right - rect.Left);
    const std::vector<int> rows =
        StretchPositions(from.Height, rect.Height(), target.Top - rect.Top, target.Bottom - rect.Top);
    for (int y = target.Top; y < target.Bottom; ++y) {
        const TPixel* sourceRow = from.Row(rows[static_cast<std::size_t>(y - target.Top)]);
        TPixel* targetRow = pixels.Row(y) + target.Left;
        for (const int column : columns)
            *targetRow++ = sourceRow[column];
    }
}

TColor TCanvas::Pixels(int x, int y) const
{
    const ConstPixelView pixels = std::as_const(surface_).View();
    // Outside the surface the answer is InvalidColor, which no pixel can give, since PixelToColor
    // leaves the top byte zero.
    if (x < 0 || y < 0 || x >= pixels.Width || y >= pixels.Height)
        return InvalidColor;
    return PixelToColor(pixels.Row(y)[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    const PixelView pixels = surface_.View();
    // Positions outside are ignored. A system colour is stored as its RGB value, so Pixels does
    // not return the system colour itself.
    if (x >= 0 && y >= 0 && x < pixels.Width && y < pixels.Height)
        pixels.Row(y)[x] = ColorToPixel(color);
}
