#include "calendar/TextHalo.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/Font.h"

namespace {

// Rows are padded with nothing covered to a whole number of these, so that the widening works on whole
// blocks of bytes at a time, which compilers do in vector registers.
constexpr int Block = 16;

int WholeBlocks(int length) { return (length + Block - 1) / Block * Block; }

// How much of each pixel of a width x height area a text covers, 0 to 255, rows top first, each Stride long;
// (Left, Top) is where the area lies relative to the top-left corner of the text's cell.
struct Coverage {
    Coverage(int left, int top, int width, int height)
        : Left(left), Top(top), Width(width), Height(height), Stride(WholeBlocks(width)),
          Amount(static_cast<std::size_t>(Stride) * height, 0)
    {
    }

    int Left;
    int Top;
    int Width;
    int Height;
    int Stride;
    std::vector<std::uint8_t> Amount;

    std::uint8_t* Row(int y) { return Amount.data() + static_cast<std::size_t>(y) * Stride; }
    const std::uint8_t* Row(int y) const { return Amount.data() + static_cast<std::size_t>(y) * Stride; }
};

void KeepLarger(std::uint8_t* __restrict into, const std::uint8_t* __restrict from, int length)
{
    for (int start = 0; start < length; start += Block)
        for (int index = start; index < start + Block; ++index)
            into[index] = std::max(into[index], from[index]);
}

// The text's coverage, with `border` pixels that it does not cover round the pixels that it does. The text is
// drawn in black on a new bitmap's white, with room round its cell for glyphs that reach past it; how far
// each pixel went from white is how much the text covers it.
Coverage CoverageOf(const AnsiString& text, const TFont& font, int border)
{
    TBitmap scratch;
    TCanvas& canvas = *scratch.Canvas();
    canvas.Font.Assign(font);
    canvas.Font.Color = clBlack;
    canvas.Brush.Style = bsClear;
    const int room = canvas.TextHeight(text) / 4;
    scratch.SetSize(canvas.TextWidth(text) + 2 * room, canvas.TextHeight(text) + 2 * room);
    canvas.TextOut(room, room, text);

    const TPixel white = ColorToPixel(clWhite);
    TRect ink = Rect(scratch.Width(), scratch.Height(), 0, 0);
    for (int y = 0; y < scratch.Height(); ++y) {
        const TPixel* row = scratch.ScanLine(y);
        for (int x = 0; x < scratch.Width(); ++x) {
            if (row[x] != white)
                ink =
                    Rect(std::min<int>(ink.Left, x), std::min<int>(ink.Top, y), std::max<int>(ink.Right, x + 1), y + 1);
        }
    }
    if (ink.Right <= ink.Left)
        return Coverage(0, 0, 0, 0);
    Coverage coverage(ink.Left - room - border, ink.Top - room - border, ink.Width() + 2 * border,
                      ink.Height() + 2 * border);
    for (int y = ink.Top; y < ink.Bottom; ++y) {
        const TPixel* row = scratch.ScanLine(y);
        std::uint8_t* amounts = coverage.Row(y - ink.Top + border) + border;
        for (int x = ink.Left; x < ink.Right; ++x)
            amounts[x - ink.Left] = static_cast<std::uint8_t>(255 - (row[x] & 0xFF));
    }
    return coverage;
}

// Both widenings take runs of values twice as long at each step, which give the most over any run in a few
// steps however long it is: a window is two runs of the longest length that fits in it, one from its start
// and one to its end.
int LongestRunIn(int window)
{
    int length = 1;
    while (2 * length <= window)
        length *= 2;
    return length;
}

// At each pixel the most that the area covers from `reach` rows above it to `reach` rows below.
void WidenDownAndUp(const Coverage& coverage, int reach, Coverage& widened)
{
    const std::size_t stride = static_cast<std::size_t>(coverage.Stride);
    // Row r of `runs` starts with row r - reach of the area; the rows beyond it cover nothing.
    std::vector<std::uint8_t> runs(stride * (coverage.Height + 2 * reach), 0);
    std::copy(coverage.Amount.begin(), coverage.Amount.end(),
              runs.begin() + static_cast<std::ptrdiff_t>(reach * stride));
    const int window = 2 * reach + 1;
    const int longest = LongestRunIn(window);
    for (std::size_t length = 1; length < std::size_t(longest); length *= 2)
        for (std::size_t start = 0; start + length * stride < runs.size(); start += stride)
            KeepLarger(runs.data() + start, runs.data() + start + length * stride, coverage.Stride);
    for (int y = 0; y < coverage.Height; ++y) {
        KeepLarger(widened.Row(y), runs.data() + y * stride, coverage.Stride);
        KeepLarger(widened.Row(y), runs.data() + (y + window - longest) * stride, coverage.Stride);
    }
}

// At each pixel the most that its row covers from `reach` pixels left of it to `reach` pixels right.
void WidenSideways(const Coverage& coverage, int reach, Coverage& widened)
{
    const int window = 2 * reach + 1;
    const int longest = LongestRunIn(window);
    // The row with `reach` uncovered pixels before it, and room after it for whole blocks from any start.
    const int lineLength = WholeBlocks(coverage.Stride + 2 * reach + Block);
    std::vector<std::uint8_t> runs(static_cast<std::size_t>(lineLength));
    std::vector<std::uint8_t> ahead(runs.size());
    for (int y = 0; y < coverage.Height; ++y) {
        std::fill(runs.begin(), runs.end(), 0);
        std::copy(coverage.Row(y), coverage.Row(y) + coverage.Width, runs.begin() + reach);
        for (int length = 1; length < longest; length *= 2) {
            std::copy(runs.begin() + length, runs.end(), ahead.begin());
            std::fill(ahead.end() - length, ahead.end(), 0);
            KeepLarger(runs.data(), ahead.data(), lineLength);
        }
        KeepLarger(widened.Row(y), runs.data(), coverage.Stride);
        KeepLarger(widened.Row(y), runs.data() + window - longest, coverage.Stride);
    }
}

std::uint8_t TowardsWhite(std::uint32_t channel, std::uint32_t amount)
{
    return static_cast<std::uint8_t>((255 * amount + channel * (255 - amount) + 127) / 255);
}

// Lays white over the target by the coverage, its top-left corner at (left, top), clipped to the target.
void LayWhite(TBitmap& target, int left, int top, const Coverage& coverage)
{
    const TPixel white = ColorToPixel(clWhite);
    for (int y = std::max(0, -top); y < std::min(coverage.Height, target.Height() - top); ++y) {
        const std::uint8_t* amounts = coverage.Row(y);
        TPixel* pixels = target.ScanLine(top + y) + left;
        for (int x = std::max(0, -left); x < std::min(coverage.Width, target.Width() - left); ++x) {
            const std::uint32_t amount = amounts[x];
            if (amount == 0)
                continue;
            if (amount == 255) {
                pixels[x] = white;
                continue;
            }
            const TPixel under = pixels[x];
            pixels[x] = PixelFromRGB(TowardsWhite(under >> 16 & 0xFF, amount), TowardsWhite(under >> 8 & 0xFF, amount),
                                     TowardsWhite(under & 0xFF, amount));
        }
    }
}

}  // namespace

void DrawTextHalo(TBitmap& target, int x, int y, const AnsiString& text, int offset)
{
    TCanvas& canvas = *target.Canvas();
    // One pixel out, the four white copies of the text are the outline already, as the calendar always drew
    // it. Further out, copies at every distance would cost four draws of the text per pixel of the offset.
    if (offset <= 1) {
        const TColor color = canvas.Font.Color;
        canvas.Font.Color = clWhite;
        for (const TPoint step : {TPoint{offset, 0}, TPoint{-offset, 0}, TPoint{0, offset}, TPoint{0, -offset}})
            canvas.TextOut(x + step.X, y + step.Y, text);
        canvas.Font.Color = color;
        return;
    }
    const Coverage covered = CoverageOf(text, canvas.Font, offset);
    Coverage outline(covered.Left, covered.Top, covered.Width, covered.Height);
    WidenDownAndUp(covered, offset, outline);
    WidenSideways(covered, offset, outline);
    LayWhite(target, x + outline.Left, y + outline.Top, outline);
}
