#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

// Rounds a length in FreeType's 26.6 fixed point to whole pixels.
int RoundToPixels(FT_Pos length);

// One character as a face draws it at one size.
struct Glyph {
    int Advance = 0;  // whole pixels the pen moves on by
    int Left = 0;     // from the pen to the left edge of the coverage
    int Top = 0;      // from the baseline up to the top row of the coverage
    int Width = 0;
    int Rows = 0;
    std::vector<std::uint8_t> Coverage;  // Rows rows of Width bytes, from 0 (none) to 255 (full), top row first
};

// Keeps each glyph rasterised the first time it is measured or drawn, per face, size and character: the
// program draws the same few texts many times (a calendar draws each one five times for its halo).
class GlyphCache {
public:
    // The character's glyph in the face at the pixel size the face is set to. The reference holds until the
    // next call.
    const Glyph& Find(FT_Face face, char32_t character);

    // How many glyphs have been rasterised so far: a diagnostic of the cache at work.
    std::uint64_t Rasterisations() const { return rasterisations_; }

private:
    // Keyed by the face's address: the faces it is given stay open as long as the program runs.
    std::map<std::pair<FT_Face, FT_UShort>, std::unordered_map<char32_t, Glyph>> sizes_;
    std::uint64_t rasterisations_ = 0;
};
