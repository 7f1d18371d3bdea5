#include "platform/vcl/graphics/TextRenderer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/vcl/graphics/GlyphCache.h"

namespace {

// Faces the program asks for that a Linux desktop seldom has, and what stands in for them. fontconfig's own
// aliases already map "Arial" to its metric-compatible free face; "Arial Black" has no such face, so it
// falls back to Arial's stand-in in its heaviest weight rather than to the regular default face. "MS Sans
// Serif", the face of the controls, would become the default sans face, which is so much wider that the
// captions no longer fit their boxes; Arial's stand-in is as narrow as the face the boxes were made for.
struct FaceStandIn {
    std::string_view face;
    const char* family;
    int weight;
};
constexpr FaceStandIn FaceStandIns[] = {
    {"Arial Black", "Arial", FC_WEIGHT_BLACK},
    {"MS Sans Serif", "Arial", FC_WEIGHT_REGULAR},
};

constexpr char32_t ReplacementCharacter = 0xFFFD;

struct FreeTypeLibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using FreeTypeLibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, FreeTypeLibraryDeleter>;

struct FreeTypeFaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FreeTypeFacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FreeTypeFaceDeleter>;

struct FcConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using FcConfigPtr = std::unique_ptr<FcConfig, FcConfigDeleter>;

struct FcPatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

bool SameFaceName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return (x >= 'A' && x <= 'Z' ? x + ('a' - 'A') : x) == (y >= 'A' && y <= 'Z' ? y + ('a' - 'A') : y);
    });
}

const FcChar8* FcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// The next code point of UTF-8 text, advancing `at` past it. A malformed sequence becomes one replacement
// character for its longest valid beginning (or for its first byte), as Unicode recommends, so that no
// byte is lost and none swallows the characters after it.
char32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing past U+10FFFF
    } else {
        return ReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        if (at >= text.size())
            return ReplacementCharacter;
        const auto next = static_cast<unsigned char>(text[at]);
        if (next < low || next > high)
            return ReplacementCharacter;
        code = code << 6 | (next & 0x3F);
        ++at;
        low = 0x80;
        high = 0xBF;
    }
    return code;
}

// Opens each face the program names, in each weight, once, through fontconfig's substitution, and keeps it
// for the life of the program: the program names a handful of faces, and drawing a calendar asks for them
// many times.
class FontEngine {
public:
    FontEngine() : fonts_(FcInitLoadConfigAndFonts())
    {
        if (!fonts_)
            throw Exception("The font configuration cannot be read");
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            throw Exception("The font library cannot be started");
        library_.reset(library);
    }

    // The face that draws the font, in its weight, set to the font's pixel size.
    FT_Face Face(const TFont& font)
    {
        const FaceRequest request{font.Name, (font.Style & fsBold) != 0};
        auto found = faces_.find(request);
        if (found == faces_.end())
            found = faces_.emplace(request, Open(request)).first;
        FT_Face face = found->second.get();
        const int size = font.PixelSize();
        if (face->size->metrics.y_ppem != size && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0)
            throw Exception(Format("The font \"%s\" cannot be drawn %d pixels high", font.Name.c_str(), size));
        return face;
    }

    GlyphCache& Glyphs() { return glyphs_; }
    std::mutex& Lock() { return lock_; }

private:
    // A face name, and whether its bold weight is wanted.
    using FaceRequest = std::pair<AnsiString, bool>;

    FreeTypeFacePtr Open(const FaceRequest& request)
    {
        const auto& [name, bold] = request;
        FcPatternPtr pattern(FcPatternCreate());
        if (!pattern)
            throw std::bad_alloc();
        FcPatternAddString(pattern.get(), FC_FAMILY, FcText(name.c_str()));
        // Text is drawn at any size the program computes, which only an outline face can follow.
        FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
        // Bold asks for the family's bold face; a stand-in that is heavier still keeps its own weight.
        std::optional<int> weight;
        if (bold)
            weight = FC_WEIGHT_BOLD;
        for (const FaceStandIn& standIn : FaceStandIns) {
            if (SameFaceName(name, standIn.face)) {
                FcPatternAddString(pattern.get(), FC_FAMILY, FcText(standIn.family));
                weight = std::max(weight.value_or(standIn.weight), standIn.weight);
            }
        }
        if (weight)
            FcPatternAddInteger(pattern.get(), FC_WEIGHT, *weight);
        FcConfigSubstitute(fonts_.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        const FcPatternPtr match(FcFontMatch(fonts_.get(), pattern.get(), &result));
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            throw Exception(Format("No font can stand in for \"%s\"", name.c_str()));
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

        FT_Face face = nullptr;
        if (FT_New_Face(library_.get(), reinterpret_cast<const char*>(file), index, &face) != 0)
            throw Exception(Format("The font file \"%s\" cannot be read", reinterpret_cast<const char*>(file)));
        return FreeTypeFacePtr(face);
    }

    std::mutex lock_;
    FcConfigPtr fonts_;
    FreeTypeLibraryPtr library_;
    // Declared after the library, so that the faces are closed before it.
    std::map<FaceRequest, FreeTypeFacePtr> faces_;
    GlyphCache glyphs_;
};

FontEngine& Engine()
{
    static FontEngine engine;
    return engine;
}

// The whole pixels between the top of a line's cell and its baseline, and below the baseline.
int Ascent(FT_Face face) { return RoundToPixels(face->size->metrics.ascender); }
int Descent(FT_Face face) { return -RoundToPixels(face->size->metrics.descender); }

// Calls visit(pen x, glyph) for the glyph of each character in turn, with the pen position relative to the
// start of the line; returns the line's advance. Each glyph advances the pen by whole pixels, so that
// measuring and drawing agree to the pixel.
template <typename Visit>
long long LayOut(GlyphCache& glyphs, FT_Face face, std::string_view text, Visit visit)
{
    long long pen = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Glyph& glyph = glyphs.Find(face, NextCodePoint(text, at));
        visit(pen, glyph);
        pen += glyph.Advance;
    }
    return pen;
}

// The face's underline at its size, in whole rows: how far below the baseline it starts, and how thick it is.
struct UnderlineStroke {
    int Below;
    int Thickness;
};

UnderlineStroke UnderlineOf(FT_Face face)
{
    const FT_Fixed scale = face->size->metrics.y_scale;
    const FT_Pos thickness = FT_MulFix(face->underline_thickness, scale);
    // The face places the middle of the stroke, counting up from the baseline.
    const FT_Pos top = -FT_MulFix(face->underline_position, scale) - thickness / 2;
    return {RoundToPixels(top), std::max(1, RoundToPixels(thickness))};
}

std::uint8_t Blend(unsigned foreground, unsigned background, unsigned coverage)
{
    return static_cast<std::uint8_t>((foreground * coverage + background * (255 - coverage) + 127) / 255);
}

// Lays the colour over the pixels in the width x height rectangle whose top-left corner is at (left, top),
// clipped to them, each pixel by coverage(column, row) within the rectangle, from 0 to 255.
template <typename Coverage>
void Composite(const PixelView& target, long long left, long long top, long long width, long long height, TPixel color,
               Coverage coverage)
{
    const long long firstRow = std::max(0LL, -top);
    const long long lastRow = std::min<long long>(height, target.Height - top);
    const long long firstColumn = std::max(0LL, -left);
    const long long lastColumn = std::min<long long>(width, target.Width - left);
    for (long long row = firstRow; row < lastRow; ++row) {
        TPixel* line = target.Row(static_cast<int>(top + row));
        for (long long column = firstColumn; column < lastColumn; ++column) {
            const unsigned amount = coverage(column, row);
            if (amount == 0)
                continue;
            TPixel& pixel = line[left + column];
            const TPixel under = pixel;
            pixel = PixelFromRGB(Blend(color >> 16 & 0xFF, under >> 16 & 0xFF, amount),
                                 Blend(color >> 8 & 0xFF, under >> 8 & 0xFF, amount),
                                 Blend(color & 0xFF, under & 0xFF, amount));
        }
    }
}

}  // namespace

TextExtent MeasureText(const TFont& font, std::string_view text)
{
    FontEngine& engine = Engine();
    const std::lock_guard guard(engine.Lock());
    FT_Face face = engine.Face(font);
    const long long width = LayOut(engine.Glyphs(), face, text, [](long long, const Glyph&) {});
    const int cappedWidth = static_cast<int>(std::min<long long>(width, std::numeric_limits<int>::max()));
    return {cappedWidth, Ascent(face) + Descent(face)};
}

void DrawText(PixelSurface& surface, int x, int y, const TFont& font, std::string_view text)
{
    const PixelView pixels = surface.View();
    if (pixels.Empty() || text.empty())
        return;
    FontEngine& engine = Engine();
    const std::lock_guard guard(engine.Lock());
    FT_Face face = engine.Face(font);
    const TPixel color = ColorToPixel(font.Color);
    const long long baseline = static_cast<long long>(y) + Ascent(face);
    const long long width = LayOut(engine.Glyphs(), face, text, [&](long long pen, const Glyph& glyph) {
        Composite(pixels, x + pen + glyph.Left, baseline - glyph.Top, glyph.Width, glyph.Rows, color,
                  [&](long long column, long long row) { return glyph.Coverage[row * glyph.Width + column]; });
    });
    if (font.Style & fsUnderline) {
        const UnderlineStroke underline = UnderlineOf(face);
        Composite(pixels, x, baseline + underline.Below, width, underline.Thickness, color,
                  [](long long, long long) { return 255u; });
    }
}

std::uint64_t GlyphRasterisations()
{
    FontEngine& engine = Engine();
    const std::lock_guard guard(engine.Lock());
    return engine.Glyphs().Rasterisations();
}
