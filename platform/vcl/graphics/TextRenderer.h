#pragma once
#include <cstdint>
#include <string_view>

#include "platform/vcl/graphics/Font.h"
#include "platform/vcl/graphics/PixelView.h"

struct TextExtent {
    int Width = 0;
    int Height = 0;
};

// The cell of one line of UTF-8 text in the font: the advance of its glyphs and the font's line height.
TextExtent MeasureText(const TFont& font, std::string_view text);

// Draws the glyphs of one line of UTF-8 text in the font's colour, anti-aliased over what the surface (a
// bitmap) holds, with the top-left corner of the text's cell at (x, y), clipped to the surface. A bold font is
// drawn in its family's bold face; an underlined one gets the face's underline across the text's advance.
void DrawText(PixelSurface& surface, int x, int y, const TFont& font, std::string_view text);

// How many glyphs have been rasterised since the program started. A diagnostic: glyphs are kept once drawn
// or measured, so drawing a text again adds nothing here.
std::uint64_t GlyphRasterisations();
