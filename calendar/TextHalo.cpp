#include "TextHalo.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Font.h"

namespace {

// Rows are padded with nothing covered to a whole number of these, so that the widening works on whole
// blocks of bytes at a time, which compilers do in vector registers.
constexpr int Block = 16;

// How much of each pixel of a width x height area the text covers, 0 to 255, rows top first, each Stride long.
struct Coverage {
    Coverage(int width, int height)
        : Width(width), Height(height), Stride((width + Block - 1) / Block * Block),
          Amount(static_cast<std::size_t>(Stride) * height, 0)
    {
    }

    int Width;
    int Height;
    int Stride;
    std::vector<std::uint8_t> Amount;

    std::uint8_t* Row(int y) { return Amount.data() + static_cast<std::size_t>(y) * Stride; }
    const std::uint8_t* Row(int y) const { return Amount.data() + static_cast<std::size_t>(y) * Stride; }
    std::uint8_t& At(int x, int y) { return Row(y)[x]; }
    std::uint8_t At(int x, int y) const { return Row(y)[x]; }
};

// The text drawn in black on a new bitmap's white, with `margin` pixels round its cell: the text's coverage is
// how far each pixel went from white.
Coverage CoverageOf(const AnsiString& text, const TFont& font, int margin)
{
    TBitmap scratch;
    TCanvas& canvas = *scratch.Canvas();
    canvas.Font.Assign(font);
    canvas.Font.Color = clBlack;
    canvas.Brush.Style = bsClear;
    scratch.SetSize(canvas.TextWidth(text) + 2 * margin, canvas.TextHeight(text) + 2 * margin);
    canvas.TextOut(margin, margin, text);
    Coverage coverage(scratch.Width(), scratch.Height());
    for (int y = 0; y < scratch.Height(); ++y)
        for (int x = 0; x < scratch.Width(); ++x)
            coverage.At(x, y) = static_cast<std::uint8_t>(255 - (scratch.ScanLine(y)[x] & 0xFF));
    return coverage;
}

Coverage Transposed(const Coverage& coverage)
{
    Coverage turned(coverage.Height, coverage.Width);
    for (int y = 0; y < coverage.Height; ++y)
        for (int x = 0; x < coverage.Width; ++x)
            turned.At(y, x) = coverage.At(x, y);
    return turned;
}

void KeepLarger(std::uint8_t* __restrict into, const std::uint8_t* __restrict from, int length)
{
    for (int start = 0; start < length; start += Block)
        for (int index = start; index < start + Block; ++index)
            into[index] = std::max(into[index], from[index]);
}

// At each pixel the most that the area covers from `reach` rows above it to `reach` rows below.
Coverage WidenedDownAndUp(const Coverage& coverage, int reach)
{
    Coverage widened = coverage;
    for (int distance = 1; distance <= reach; ++distance) {
        for (int y = distance; y < coverage.Height; ++y) {
            KeepLarger(widened.Row(y), coverage.Row(y - distance), coverage.Stride);
            KeepLarger(widened.Row(y - distance), coverage.Row(y), coverage.Stride);
        }
    }
    return widened;
}

// At each pixel the most that the text covers up to `offset` pixels to its left, right, top or bottom: the
// text's coverage widened into its outline. Sideways it is widened as a turned copy is up and down.
Coverage Widened(const Coverage& text, int offset)
{
    Coverage outline = WidenedDownAndUp(text, offset);
    const Coverage sideways = Transposed(WidenedDownAndUp(Transposed(text), offset));
    KeepLarger(outline.Amount.data(), sideways.Amount.data(), static_cast<int>(outline.Amount.size()));
    return outline;
}

std::uint8_t TowardsWhite(std::uint32_t channel, std::uint32_t amount)
{
    return static_cast<std::uint8_t>((255 * amount + channel * (255 - amount) + 127) / 255);
}

// Lays white over the target by the coverage, its top-left corner at (left, top), clipped to the target.
void LayWhite(TBitmap& target, int left, int top, const Coverage& coverage)
{
    for (int y = std::max(0, -top); y < std::min(coverage.Height, target.Height() - top); ++y) {
        const std::uint8_t* amounts = coverage.Row(y);
        TPixel* pixels = target.ScanLine(top + y) + left;
        for (int x = std::max(0, -left); x < std::min(coverage.Width, target.Width() - left); ++x) {
            const std::uint32_t amount = amounts[x];
            if (amount == 0)
                continue;
            if (amount == 255) {
                pixels[x] = ColorToPixel(clWhite);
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
    // Glyphs may reach a little past the text's cell.
    const int margin = offset + canvas.TextHeight(text) / 8;
    LayWhite(target, x - margin, y - margin, Widened(CoverageOf(text, canvas.Font, margin), offset));
}
