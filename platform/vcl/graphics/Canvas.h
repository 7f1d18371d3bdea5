#pragma once
#include <vector>

#include "platform/base/SysUtils.h"
#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/Font.h"
#include "platform/vcl/graphics/PixelView.h"
#include "platform/vcl/graphics/Types.h"

enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// The pen is always one pixel wide.
struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
};

// Which source positions a stretch of `sourceSize` over `targetSize` shows at target positions first to
// last - 1: target position i takes source position i * sourceSize div targetSize, as StretchDraw does.
std::vector<int> StretchPositions(int sourceSize, int targetSize, int first, int last);

// Draws on one surface (the pixels of the bitmap that owns the canvas), always clipped to it.
class TCanvas {
public:
    explicit TCanvas(PixelSurface& surface) : surface_(surface) {}

    TFont Font;
    TBrush Brush;
    TPen Pen;

    // Fills the rectangle, left and top edges included, right and bottom excluded, with the brush colour.
    void FillRect(const TRect& rect);
    // The pen's outline along the inside of the rectangle (columns x1 and x2 - 1, rows y1 and y2 - 1) and the
    // brush inside it.
    void Rectangle(int x1, int y1, int x2, int y2);
    // One line of text with its cell's top-left corner at (x, y): only the glyphs while the brush is clear,
    // the cell filled with the brush colour first while it is solid.
    void TextOut(int x, int y, const AnsiString& text);
    int TextWidth(const AnsiString& text) const;
    int TextHeight(const AnsiString& text) const;
    // Copies the source (a bitmap) with its top-left corner at (x, y).
    void Draw(int x, int y, const PixelSurface* source);
    // Copies the source into the rectangle, each target pixel taking the nearest source pixel.
    void StretchDraw(const TRect& rect, const PixelSurface* source);

    TColor Pixels(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

private:
    PixelSurface& surface_;
};
