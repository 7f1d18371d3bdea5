#include "platform/vcl/controls/ClassicLook.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/vcl/graphics/Bitmap.h"

namespace ClassicLook {
namespace {

// Bevels and masks name their colours by letter; '.' in a mask leaves the pixel as it is. The field and
// the mark change with the control's state, so the caller gives them.
struct StateColors {
    TColor FieldColor = Field;
    TColor MarkColor = Ink;
};

TColor ColorOfLetter(char letter, const StateColors& state)
{
    switch (letter) {
    case 'h': return Highlight;
    case 'l': return Light;
    case 's': return Shadow;
    case 'd': return DarkShadow;
    case 'w': return state.FieldColor;
    default: return state.MarkColor;
    }
}

// Each bevel as its rings from the outside in, two letters a ring: the colour of the top and left edges,
// then the colour of the bottom and right edges. Indexed by Bevel.
constexpr std::array<std::string_view, 5> BevelRings = {
    "hdls",  // Raised
    "shdl",  // Sunken
    "hs",    // RaisedThin
    "sh",    // LoweredThin
    "shhs",  // Etched
};

using Mask = std::span<const std::string_view>;

constexpr std::array<std::string_view, 7> CheckMark = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

// The circle is lit from the top left: its outer ring is shadow above the diagonal and highlight below it,
// its inner ring dark shadow and light.
constexpr std::array<std::string_view, RadioButtonSize> RadioCircle = {
    "....ssss....", "..ssddddss..", ".sddwwwwdlh.", ".sdwwwwwwlh.", "sdwwwwwwwwlh", "sdwwwwwwwwlh",
    "sdwwwwwwwwlh", "sdwwwwwwwwlh", ".sdwwwwwwlh.", ".sllwwwwllh.", "..hhllllhh..", "....hhhh....",
};
constexpr int RadioDotOffset = 4;
constexpr std::array<std::string_view, 4> RadioDot = {
    ".##.",
    "####",
    "####",
    ".##.",
};

constexpr std::array<std::string_view, 4> UpArrow = {
    "...#...",
    "..###..",
    ".#####.",
    "#######",
};
constexpr std::array<std::string_view, 4> DownArrow = {
    "#######",
    ".#####.",
    "..###..",
    "...#...",
};

// The room between a group box's caption and the ends of the frame's top edge.
constexpr int CaptionRoom = 2;
constexpr int ProgressMargin = 1;
constexpr int ProgressBlockGap = 2;
// The room between a tip's frame and its text's cell.
constexpr int TipRoomX = 2;
constexpr int TipRoomY = 1;

void Fill(TCanvas& canvas, const TRect& rect, TColor color)
{
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = color;
    canvas.FillRect(rect);
}

TRect Inset(const TRect& rect, int by)
{
    return Rect(rect.Left + by, rect.Top + by, rect.Right - by, rect.Bottom - by);
}

// One ring of a bevel. The top-left colour stops a pixel short of the top-right and bottom-left corners,
// which take the bottom-right colour, as the classic look has it. The top edge skips the columns of the
// gap [gapLeft, gapRight); equal ends mean no gap.
void DrawRing(TCanvas& canvas, const TRect& r, TColor topLeft, TColor bottomRight, int gapLeft = 0, int gapRight = 0)
{
    Fill(canvas, Rect(r.Left, r.Top, std::min(gapLeft, r.Right - 1), r.Top + 1), topLeft);
    Fill(canvas, Rect(std::max(gapRight, r.Left), r.Top, r.Right - 1, r.Top + 1), topLeft);
    Fill(canvas, Rect(r.Left, r.Top, r.Left + 1, r.Bottom - 1), topLeft);
    Fill(canvas, Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), bottomRight);
    Fill(canvas, Rect(r.Right - 1, r.Top, r.Right, r.Bottom), bottomRight);
}

TRect DrawRings(TCanvas& canvas, TRect rect, Bevel bevel, int gapLeft = 0, int gapRight = 0)
{
    const std::string_view rings = BevelRings[static_cast<std::size_t>(bevel)];
    for (std::size_t at = 0; at + 1 < rings.size(); at += 2) {
        DrawRing(canvas, rect, ColorOfLetter(rings[at], {}), ColorOfLetter(rings[at + 1], {}), gapLeft, gapRight);
        rect = Inset(rect, 1);
    }
    return rect;
}

void DrawMask(TCanvas& canvas, int x, int y, Mask mask, const StateColors& state)
{
    for (std::size_t row = 0; row < mask.size(); ++row)
        for (std::size_t column = 0; column < mask[row].size(); ++column)
            if (mask[row][column] != '.')
                canvas.SetPixel(x + static_cast<int>(column), y + static_cast<int>(row),
                                ColorOfLetter(mask[row][column], state));
}

// The classic look of something disabled: drawn in highlight one pixel down and right, then in shadow on
// top, so that it seems pressed into the surface.
template <typename DrawInColor>
void Emboss(DrawInColor draw)
{
    draw(1, 1, Highlight);
    draw(0, 0, Shadow);
}

void DrawMarkMask(TCanvas& canvas, int x, int y, Mask mask, bool enabled)
{
    if (enabled) {
        DrawMask(canvas, x, y, mask, {});
        return;
    }
    Emboss([&](int dx, int dy, TColor color) { DrawMask(canvas, x + dx, y + dy, mask, {.MarkColor = color}); });
}

void DrawArrowButton(TCanvas& canvas, const TRect& rect, Mask arrow, bool enabled)
{
    Fill(canvas, DrawBevel(canvas, rect, Bevel::Raised), Face);
    const int width = static_cast<int>(arrow[0].size());
    const int height = static_cast<int>(arrow.size());
    DrawMarkMask(canvas, rect.Left + (rect.Width() - width) / 2, rect.Top + (rect.Height() - height) / 2, arrow,
                 enabled);
}

// The track alternates highlight and face pixels like a chessboard.
void DrawTrack(TCanvas& canvas, const TRect& track)
{
    for (int y = track.Top; y < track.Bottom; ++y)
        for (int x = track.Left; x < track.Right; ++x)
            canvas.SetPixel(x, y, (x + y) % 2 != 0 ? Highlight : Face);
}

bool IsDark(TPixel pixel) { return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 3 * 128; }

template <typename Visit>
void ForEachOpaquePixel(const TBitmap& glyph, Visit visit)
{
    const TPixel transparent = glyph.ScanLine(glyph.Height() - 1)[0];
    for (int row = 0; row < glyph.Height(); ++row)
        for (int column = 0; column < glyph.Width(); ++column)
            if (glyph.ScanLine(row)[column] != transparent)
                visit(column, row, glyph.ScanLine(row)[column]);
}

}  // namespace

TRect DrawBevel(TCanvas& canvas, const TRect& rect, Bevel bevel) { return DrawRings(canvas, rect, bevel); }

void DrawGroupFrame(TCanvas& canvas, const TRect& frame, int captionLeft, int captionRight)
{
    if (captionLeft >= captionRight)
        DrawBevel(canvas, frame, Bevel::Etched);
    else
        DrawRings(canvas, frame, Bevel::Etched, captionLeft - CaptionRoom, captionRight + CaptionRoom);
}

void DrawCheckBox(TCanvas& canvas, int x, int y, bool checked, bool enabled)
{
    const TRect inside = DrawBevel(canvas, Rect(x, y, x + CheckBoxSize, y + CheckBoxSize), Bevel::Sunken);
    const StateColors state{enabled ? Field : Face, enabled ? Ink : Shadow};
    Fill(canvas, inside, state.FieldColor);
    if (checked)
        DrawMask(canvas, inside.Left + 1, inside.Top + 1, CheckMark, state);
}

void DrawRadioButton(TCanvas& canvas, int x, int y, bool checked, bool enabled)
{
    const StateColors state{enabled ? Field : Face, enabled ? Ink : Shadow};
    DrawMask(canvas, x, y, RadioCircle, state);
    if (checked)
        DrawMask(canvas, x + RadioDotOffset, y + RadioDotOffset, RadioDot, state);
}

void DrawProgressBar(TCanvas& canvas, const TRect& rect, int done, int total)
{
    const TRect area = Inset(DrawBevel(canvas, rect, Bevel::LoweredThin), ProgressMargin);
    if (total <= 0 || area.Width() <= 0 || area.Height() <= 0)
        return;
    const auto filled = static_cast<int>(std::int64_t(area.Width()) * std::clamp(done, 0, total) / total);
    // Blocks are two thirds as wide as they are high, as in the classic bar.
    const int blockWidth = std::max(1, area.Height() * 2 / 3);
    for (int left = area.Left; left < area.Left + filled; left += blockWidth + ProgressBlockGap)
        Fill(canvas, Rect(left, area.Top, std::min(left + blockWidth, area.Right), area.Bottom), Selection);
}

void DrawVerticalScrollBar(TCanvas& canvas, const TRect& bar, const TRect& thumb, bool enabled)
{
    const int buttonHeight = bar.Width();
    const TRect up = Rect(bar.Left, bar.Top, bar.Right, bar.Top + buttonHeight);
    const TRect down = Rect(bar.Left, bar.Bottom - buttonHeight, bar.Right, bar.Bottom);
    DrawTrack(canvas, Rect(bar.Left, up.Bottom, bar.Right, down.Top));
    DrawArrowButton(canvas, up, UpArrow, enabled);
    DrawArrowButton(canvas, down, DownArrow, enabled);
    if (enabled)
        Fill(canvas, DrawBevel(canvas, thumb, Bevel::Raised), Face);
}

void DrawGlyph(TCanvas& canvas, int x, int y, const TBitmap& glyph, bool enabled)
{
    if (glyph.Empty())
        return;
    if (enabled) {
        ForEachOpaquePixel(glyph, [&](int column, int row, TPixel pixel) {
            canvas.SetPixel(x + column, y + row, PixelToColor(pixel));
        });
        return;
    }
    Emboss([&](int dx, int dy, TColor color) {
        ForEachOpaquePixel(glyph, [&](int column, int row, TPixel pixel) {
            if (IsDark(pixel))
                canvas.SetPixel(x + dx + column, y + dy + row, color);
        });
    });
}

void DrawCaption(TCanvas& canvas, int x, int y, const AnsiString& text, const TFont& font, bool enabled)
{
    canvas.Brush.Style = bsClear;
    canvas.Font = font;
    if (enabled) {
        canvas.TextOut(x, y, text);
        return;
    }
    Emboss([&](int dx, int dy, TColor color) {
        canvas.Font.Color = color;
        canvas.TextOut(x + dx, y + dy, text);
    });
}

void DrawPushButton(TCanvas& canvas, const TRect& rect, const AnsiString& caption, const TFont& font, bool pressed,
                    bool isDefault)
{
    TRect face = rect;
    // A pressed button is flat inside a ring of shadow, the default button's dark frame round that.
    const auto ring = [&](TColor color) {
        canvas.Pen = {color, psSolid};
        canvas.Brush.Style = bsClear;
        canvas.Rectangle(face.Left, face.Top, face.Right, face.Bottom);
        face = Inset(face, 1);
    };
    if (isDefault)
        ring(DarkShadow);
    if (pressed)
        ring(Shadow);
    else
        face = DrawBevel(canvas, face, Bevel::Raised);
    Fill(canvas, face, Face);
    canvas.Font = font;
    const int shift = pressed ? 1 : 0;
    DrawCaption(canvas, rect.Left + (rect.Width() - canvas.TextWidth(caption)) / 2 + shift,
                rect.Top + (rect.Height() - canvas.TextHeight(caption)) / 2 + shift, caption, font, true);
}

void DrawTooltip(TBitmap& tip, const AnsiString& text, const TFont& font)
{
    TCanvas& canvas = *tip.Canvas();
    canvas.Font = font;
    canvas.Font.Color = clInfoText;
    // The frame is the pen's outline, one pixel wide.
    const int textLeft = 1 + TipRoomX;
    const int textTop = 1 + TipRoomY;
    tip.SetSize(canvas.TextWidth(text) + 2 * textLeft, canvas.TextHeight(text) + 2 * textTop);
    canvas.Pen = {clBlack, psSolid};
    canvas.Brush = {clInfoBk, bsSolid};
    canvas.Rectangle(0, 0, tip.Width(), tip.Height());
    canvas.Brush.Style = bsClear;
    canvas.TextOut(textLeft, textTop, text);
}

}  // namespace ClassicLook
