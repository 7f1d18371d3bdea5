#include "platform/vcl/graphics/GlyphCache.h"

#include <cstddef>

namespace {

// The program draws a few dozen characters in a handful of faces and sizes; text in a script of thousands of
// characters must still not grow the cache without end, so a size that reaches this many glyphs starts afresh.
constexpr std::size_t MaxGlyphsPerSize = 4096;

// Loads and renders the glyph as FreeType draws it. A character whose glyph cannot be loaded neither draws
// nor moves the pen; one that cannot be rendered moves the pen and draws nothing.
Glyph Rasterise(FT_Face face, char32_t character)
{
    Glyph glyph;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, character), FT_LOAD_DEFAULT) != 0)
        return glyph;
    FT_GlyphSlot slot = face->glyph;
    glyph.Advance = RoundToPixels(slot->advance.x);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 ||
        (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO))
        return glyph;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = static_cast<int>(bitmap.width);
    glyph.Rows = static_cast<int>(bitmap.rows);
    glyph.Coverage.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const unsigned coverage = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY
                                          ? source[column]
                                          : (source[column >> 3] >> (7 - (column & 7)) & 1) * 255u;
            glyph.Coverage.push_back(static_cast<std::uint8_t>(coverage));
        }
    }
    return glyph;
}

}  // namespace

int RoundToPixels(FT_Pos length) { return static_cast<int>((length + 32) >> 6); }

const Glyph& GlyphCache::Find(FT_Face face, char32_t character)
{
    auto& glyphs = sizes_[{face, face->size->metrics.y_ppem}];
    if (const auto found = glyphs.find(character); found != glyphs.end())
        return found->second;
    if (glyphs.size() >= MaxGlyphsPerSize)
        glyphs.clear();
    ++rasterisations_;
    return glyphs.emplace(character, Rasterise(face, character)).first->second;
}
