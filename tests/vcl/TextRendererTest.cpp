/*
 * Draws text on small blue bitmaps and judges the result by its pixels, by the measured extents
 * and by a counter of rasterised glyphs. The helpers build on each other: a font is made, its text
 * drawn at a position or in a bitmap of exactly its cell's size, and the bitmap then reduced to a
 * pixel list, an amount of ink or the bounds of the ink. Expectations compare one drawing with
 * another, so no reference images are needed. The counter runs on across tests, which is why they
 * look at differences and, in one case, depend on a face and size used nowhere else.
 */
#include "platform/vcl/graphics/TextRenderer.h"

#include <gtest/gtest.h>

#include "tests/CaseName.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"

namespace {

// Pixels are laid out as 0xRRGGBB. Black text on this colour changes the blue channel alone, and
// red text moves each pixel from blue towards red, so coverage can be read straight from the
// channels.
constexpr TPixel Background = 0x0000FF;  // blue

TFont Font(const char* name, int pixels, TColor color = clBlack)
{
    TFont font;
    font.Name = name;
    // By the VCL's convention a negative Height is the em size in pixels, whereas a positive one
    // would be the height of the whole cell.
    font.Height = -pixels;
    font.Color = color;
    return font;
}

// The text drawn at (x, y) on a blue bitmap of the given size.
std::unique_ptr<TBitmap> Drawn(const TFont& font, const std::string& text, int width, int height, int x = 0, int y = 0)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(width, height);
    // The bitmap is filled row by row, since ScanLine gives access to one row at a time.
    for (int row = 0; row < height; ++row)
        std::fill_n(bitmap->ScanLine(row), width, Background);
    DrawText(*bitmap, x, y, font, text);
    return bitmap;
}

// The text drawn with its cell's top-left corner at (0, 0) on a bitmap the size of its cell.
std::unique_ptr<TBitmap> DrawnInCell(const TFont& font, const std::string& text)
{
    // The bitmap is exactly as large as the cell, so ink outside the cell would be cut off unseen.
    // A test that looks for such ink has to draw with a margin instead.
    const TextExtent extent = MeasureText(font, text);
    return Drawn(font, text, extent.Width, extent.Height);
}

// Copies the rows from top to bottom into one vector, so that two drawings can be compared with a
// single ==.
std::vector<TPixel> Pixels(const TBitmap& bitmap)
{
    std::vector<TPixel> pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        pixels.insert(pixels.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.Width());
    return pixels;
}

// How much of the font colour black lies on the blue background, summed over the pixels.
long Ink(const TBitmap& bitmap)
{
    long ink = 0;
    // An untouched pixel has blue 255 and adds 0, a fully black one adds 255, and one with blue
    // 155 adds 100. This holds for black text only.
    for (TPixel pixel : Pixels(bitmap))
        ink += 255 - (pixel & 0xFF);
    return ink;
}

// The rows, counted from the top of the text's cell, that underlining the text changes.
std::vector<int> UnderlineRows(TFont font, const std::string& text)
{
    // The text is drawn twice, plain and underlined, on bitmaps twice as high as the cell. An
    // underline that fell below the cell is therefore still seen, which a bitmap of the cell's
    // height would hide. The rows come out in ascending order, which callers rely on when they
    // take front() and back().
    const TextExtent extent = MeasureText(font, text);
    font.Style = 0;
    const auto plain = Drawn(font, text, extent.Width, 2 * extent.Height);
    font.Style = fsUnderline;
    const auto underlined = Drawn(font, text, extent.Width, 2 * extent.Height);
    std::vector<int> rows;
    for (int y = 0; y < plain->Height(); ++y)
        if (!std::equal(plain->ScanLine(y), plain->ScanLine(y) + plain->Width(), underlined->ScanLine(y)))
            rows.push_back(y);
    return rows;
}

// The limits start out reversed, so the first inked pixel sets all four: a single one at (3, 5)
// gives 3, 5, 3, 5. A bitmap without ink keeps Left greater than Right.
struct InkBounds {
    int Left = INT_MAX, Top = INT_MAX, Right = INT_MIN, Bottom = INT_MIN;  // right and bottom inclusive
};

InkBounds BoundsOfInk(const TBitmap& bitmap)
{
    InkBounds bounds;
    // Every pixel that differs from the background counts, even a faintly blended one, so the
    // bounds take in the soft edges of the glyphs.
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.ScanLine(y)[x] != Background)
                bounds = {std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x),
                          std::max(bounds.Bottom, y)};
    return bounds;
}

TEST(TextRenderer, ArialIsDrawnByItsMetricCompatibleFreeFace)
{
    const std::string text = "Piątek, 17 Września 2004r";
    const TFont arial = Font("Arial", 15);
    const TFont liberation = Font("Liberation Sans", 15);
    EXPECT_EQ(MeasureText(arial, text).Width, MeasureText(liberation, text).Width);
    EXPECT_EQ(Pixels(*DrawnInCell(arial, text)), Pixels(*DrawnInCell(liberation, text)));
    // Guards the two checks above: if every name led to the same face, they would hold without
    // proving anything.
    EXPECT_NE(MeasureText(arial, text).Width, MeasureText(Font("DejaVu Sans", 15), text).Width);
}

TEST(TextRenderer, ArialBlackFallsBackToAHeavierFaceThanArial)
{
    const std::string text = "IMIENINY";
    // The heavier face needs more than a quarter more ink: where Arial has 1000, it must have over
    // 1250. The factor is applied as * 5 / 4 because the sums are integers.
    EXPECT_GT(Ink(*DrawnInCell(Font("Arial Black", 15), text)), Ink(*DrawnInCell(Font("Arial", 15), text)) * 5 / 4);
}

TEST(TextRenderer, MsSansSerifIsDrawnByArialsStandIn)
{
    const std::string text = "Zapisz ustawienia";
    EXPECT_EQ(Pixels(*DrawnInCell(Font("MS Sans Serif", 11), text)), Pixels(*DrawnInCell(Font("Arial", 11), text)));
}

TEST(TextRenderer, AFaceNobodyHasStillDraws)
{
    EXPECT_GT(Ink(*DrawnInCell(Font("No Such Face Anywhere", 12), "Pulvane")), 0);
}

TEST(TextRenderer, WidthIsTheSumOfTheAdvancesAndHeightIsTheLineHeight)
{
    const TFont font = Font("Arial", 13);
    const TextExtent line = MeasureText(font, "Niedziela");
    // The word is cut between two letters, and the parts must add up exactly, so the width may not
    // depend on which letters are neighbours.
    EXPECT_EQ(line.Width, MeasureText(font, "Niedz").Width + MeasureText(font, "iela").Width);
    EXPECT_EQ(MeasureText(font, "").Width, 0);
    // The height belongs to the font and not to the letters, so lines with and without tall
    // letters can be stacked evenly.
    EXPECT_EQ(MeasureText(font, "").Height, line.Height);
    EXPECT_EQ(MeasureText(font, "...").Height, line.Height);
    // The cell is taller than the em size, which leaves room for accents and descenders.
    EXPECT_GT(line.Height, 13);
    EXPECT_LT(line.Height, 2 * 13);
    EXPECT_GT(MeasureText(Font("Arial", 26), "Niedziela").Width, line.Width);
}

TEST(TextRenderer, GlyphsStayInsideTheirCell)
{
    const TFont font = Font("Arial", 20);
    const std::string text = "ŻÓŁĆ gęś";
    const TextExtent extent = MeasureText(font, text);
    // The margin leaves room for ink that strays out of the cell, which would otherwise be clipped
    // and go unnoticed.
    const int margin = 10;
    const InkBounds ink =
        BoundsOfInk(*Drawn(font, text, extent.Width + 2 * margin, extent.Height + 2 * margin, margin, margin));
    // The ink's right and bottom are inclusive while the cell's far edges are not, hence GE on the
    // near sides and LT on the far ones.
    EXPECT_GE(ink.Left, margin);
    EXPECT_GE(ink.Top, margin);
    EXPECT_LT(ink.Right, margin + extent.Width);
    EXPECT_LT(ink.Bottom, margin + extent.Height);
    // The dot of "Ż" reaches into the top third of the cell, the tail of "ę" into the bottom fifth.
    EXPECT_LT(ink.Top, margin + extent.Height / 3);
    // With a cell 24 rows high, for example, the ink has to start above row 10 + 8 = 18 and to
    // reach at least row 10 + 19 = 29.
    EXPECT_GE(ink.Bottom, margin + extent.Height * 4 / 5);
}

TEST(TextRenderer, PolishLettersAreDrawnAsThemselves)
{
    const TFont font = Font("Arial", 16);
    const std::vector<TPixel> missing = Pixels(*DrawnInCell(font, "\uE000"));  // a character no face has
    const std::vector<std::pair<std::string, std::string>> letters = {
        {"ą", "a"}, {"ć", "c"}, {"ę", "e"}, {"ł", "l"}, {"ń", "n"}, {"ó", "o"}, {"ś", "s"}, {"ź", "z"}, {"ż", "z"},
        {"Ą", "A"}, {"Ć", "C"}, {"Ę", "E"}, {"Ł", "L"}, {"Ń", "N"}, {"Ó", "O"}, {"Ś", "S"}, {"Ź", "Z"}, {"Ż", "Z"}};
    // Two ways of losing a letter are ruled out: drawing the missing glyph, and dropping the mark
    // so that "ł" looks like "l".
    for (const auto& [polish, plain] : letters) {
        const std::vector<TPixel> drawn = Pixels(*DrawnInCell(font, polish));
        EXPECT_NE(drawn, missing) << polish;
        EXPECT_NE(drawn, Pixels(*DrawnInCell(font, plain))) << polish;
    }
}

TEST(TextRenderer, EdgesAreBlendedBetweenTheTextColourAndWhatLiesUnder)
{
    // Neither red nor blue has any green, so a green part in any pixel would mean that something
    // else was mixed in.
    const auto bitmap = DrawnInCell(Font("Arial", 30, clRed), "Wrzesień");
    int solid = 0, blended = 0;
    for (TPixel pixel : Pixels(*bitmap)) {
        const int red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
        EXPECT_EQ(green, 0);
        // A pixel covered to 100 parts in 255 has red 100 and blue 155. The tolerance of 1 allows
        // for rounding in the two channels.
        EXPECT_NEAR(red + blue, 255, 1);
        // The comparison yields 0 or 1, so each sum counts pixels. Both kinds must occur: solid
        // strokes and soft edges.
        solid += pixel == 0xFF0000;
        blended += pixel != 0xFF0000 && pixel != Background;
    }
    EXPECT_GT(solid, 0);
    EXPECT_GT(blended, 0);
}

// X and Y give the text's position relative to the small bitmap's corner, so negative values push
// it off to the left or the top.
struct ClipCase {
    const char* Name;
    int X, Y;
};

class ClippedText : public testing::TestWithParam<ClipCase> {};

// Drawn on a small bitmap, the text shows exactly what the same text drawn on a large one shows there.
TEST_P(ClippedText, ShowsThePartThatFallsOnTheBitmap)
{
    const TFont font = Font("Arial", 24);
    const std::string text = "Wjg";
    // Shifting the large drawing by 40 keeps even the positions at -40 on it. In the case "left"
    // the text is drawn at (31, 40) on the large bitmap and at (-9, 0) on the small one, and pixel
    // (0, 0) of the small one is compared with (40, 40) of the large one.
    const int offset = 40;
    const auto whole = Drawn(font, text, 120, 110, offset + GetParam().X, offset + GetParam().Y);
    const auto part = Drawn(font, text, 12, 10, GetParam().X, GetParam().Y);
    for (int y = 0; y < part->Height(); ++y)
        for (int x = 0; x < part->Width(); ++x)
            ASSERT_EQ(part->ScanLine(y)[x], whole->ScanLine(offset + y)[offset + x]) << x << "," << y;
    // Without ink on the large bitmap, the comparison above would match background with background
    // and prove nothing.
    EXPECT_GT(Ink(*whole), 0);
}

// The small bitmap is 12 by 10, so X = 12 and Y = 10 are the first positions past its right and
// bottom edges.
INSTANTIATE_TEST_SUITE_P(Edges, ClippedText,
                         testing::Values(ClipCase{"inside", 1, 0}, ClipCase{"left", -9, 0}, ClipCase{"top", 0, -12},
                                         ClipCase{"right", 7, -5}, ClipCase{"bottom", -3, 5},
                                         ClipCase{"around", -6, -8}, ClipCase{"beyond_the_right", 12, 0},
                                         ClipCase{"beyond_the_left", -40, 0}, ClipCase{"below", 0, 10},
                                         ClipCase{"above", 0, -40}),
                         CaseName());

TEST(TextRenderer, TextFarOutsideTheBitmapDrawsNothing)
{
    const TFont font = Font("Arial", 24);
    // At these positions adding a glyph's offset in plain int would overflow, which is undefined
    // behaviour, so clipping has to allow for the extremes.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{INT_MIN, 0}, {INT_MAX, 0}, {0, INT_MIN}, {0, INT_MAX}})
        EXPECT_EQ(Ink(*Drawn(font, "Wjg", 8, 8, x, y)), 0) << x << "," << y;
    // A bitmap that was never given a size has no rows to draw on, and drawing must leave it that
    // way.
    TBitmap empty;
    DrawText(empty, 0, 0, font, "Wjg");
    EXPECT_TRUE(empty.Empty());
}

struct MalformedCase {
    const char* Name;
    std::string Bytes;
    std::string Meant;  // the same text with U+FFFD in place of each bad sequence
};

class MalformedText : public testing::TestWithParam<MalformedCase> {};

// Text with bad UTF-8 must measure and draw exactly as the text that has U+FFFD written out in its
// place, so the number of replacements matters as well as their look.
TEST_P(MalformedText, EachBadSequenceIsOneReplacementCharacter)
{
    const TFont font = Font("Arial", 16);
    EXPECT_EQ(MeasureText(font, GetParam().Bytes).Width, MeasureText(font, GetParam().Meant).Width);
    EXPECT_EQ(Pixels(*DrawnInCell(font, GetParam().Bytes)), Pixels(*DrawnInCell(font, GetParam().Meant)));
}

// A sequence that starts correctly and breaks off counts once: E2 82 before "z" gives one
// replacement. Bytes that can belong to no valid sequence count one by one, so the surrogate ED A0
// 80 gives three. In C5 C5 82 the first byte is replaced and the other two still form "ł". The
// literals are split because a hex escape swallows every hex digit after it: "\x80a" would be read
// as a single escape.
INSTANTIATE_TEST_SUITE_P(Utf8, MalformedText,
                         testing::Values(MalformedCase{"stray_continuation",
                                                       "\x80"
                                                       "a",
                                                       "\uFFFD"
                                                       "a"},
                                         MalformedCase{"invalid_byte",
                                                       "\xFF"
                                                       "b",
                                                       "\uFFFD"
                                                       "b"},
                                         MalformedCase{"cut_short_at_the_end", "ok\xC5", "ok\uFFFD"},
                                         MalformedCase{"cut_short_before_a_letter",
                                                       "\xE2\x82"
                                                       "z",
                                                       "\uFFFD"
                                                       "z"},
                                         MalformedCase{"overlong", "\xC0\xAF", "\uFFFD\uFFFD"},
                                         MalformedCase{"overlong_three_bytes", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
                                         MalformedCase{"surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
                                         MalformedCase{"beyond_unicode", "\xF4\x90\x80\x80",
                                                       "\uFFFD\uFFFD\uFFFD\uFFFD"},
                                         MalformedCase{"lead_byte_then_a_letter", "\xC5\xC5\x82",
                                                       "\uFFFD"
                                                       "ł"}),
                         CaseName());

// No other test draws this face at these sizes, so that their glyphs are new to the cache when the test starts.
TEST(TextRenderer, EachGlyphIsRasterisedOnceAndThenDrawnFromTheCache)
{
    const TFont font = Font("DejaVu Serif", 17);
    const std::string text = "Kalendarz";  // eight letters, one of them twice
    // Other tests may have raised the counter already, so only the difference from this reading
    // means anything.
    const std::uint64_t start = GlyphRasterisations();
    const std::vector<TPixel> first = Pixels(*DrawnInCell(font, text));
    // Measuring and drawing together cost one rasterisation for each distinct letter, so the
    // drawing has to use the glyphs that the measuring fetched.
    EXPECT_EQ(GlyphRasterisations() - start, 8u);
    const std::uint64_t drawn = GlyphRasterisations();
    for (int halo = 0; halo < 5; ++halo)
        EXPECT_EQ(Pixels(*DrawnInCell(font, text)), first);
    EXPECT_EQ(GlyphRasterisations(), drawn);

    TFont bold = font, underlined = font;
    bold.Style = fsBold;
    underlined.Style = fsUnderline;
    // One request for text, with the number of glyphs that must be new to the cache when it is
    // made.
    struct Step {
        const char* Name;
        TFont Font;
        std::string Text;
        std::uint64_t NewGlyphs;
    };
    // The order matters, as each step builds on what earlier ones put in the cache. "y" is the one
    // new letter at size 17, while another size and the bold face each need all 8 again. Going
    // back to size 17 costs nothing, so a second size does not push out the first, and an
    // underline uses the regular glyphs.
    const Step steps[] = {
        {"a new letter", font, text + "y", 1},   {"another size", Font("DejaVu Serif", 18), text, 8},
        {"the first size again", font, text, 0}, {"the bold face", bold, text, 8},
        {"an underline", underlined, text, 0},
    };
    for (const Step& step : steps) {
        const std::uint64_t before = GlyphRasterisations();
        // Measuring is enough to bring the glyphs into the cache, so nothing needs to be drawn
        // here.
        MeasureText(step.Font, step.Text);
        EXPECT_EQ(GlyphRasterisations() - before, step.NewGlyphs) << step.Name;
    }
    EXPECT_EQ(Pixels(*DrawnInCell(font, text)), first);
}

// Text in a script of thousands of characters must not make the cache keep them all; the glyphs it lets go
// are drawn as before when they come again.
TEST(TextRenderer, TheCacheLetsGoOfGlyphsWhenASizeHasMoreThanItKeeps)
{
    const TFont font = Font("Liberation Serif", 14);
    const std::string word = "Wrzesień";
    // Kept as the reference for the same word once its glyphs have been pushed out and made again.
    const std::vector<TPixel> before = Pixels(*DrawnInCell(font, word));

    // Ten thousand CJK ideographs, which this face has no glyph for: each is drawn as the missing glyph.
    const int count = 10000;
    std::string ideographs;
    // Each code is written by hand as three UTF-8 bytes: 4E00 becomes E4 B8 80. The range ends at
    // 750F, so every code fits the three-byte form.
    for (char32_t code = 0x4E00; code < 0x4E00 + count; ++code)
        ideographs += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                       static_cast<char>(0x80 | (code & 0x3F))};
    // The total must be right even though the cache drops glyphs while this one string is being
    // measured.
    EXPECT_EQ(MeasureText(font, ideographs).Width, count * MeasureText(font, "\u4E00").Width);

    std::uint64_t rasterised = GlyphRasterisations();
    // The last three bytes are the last ideograph. It is measured before the word is drawn again,
    // since new glyphs might push it out.
    MeasureText(font, ideographs.substr(ideographs.size() - 3));
    EXPECT_EQ(GlyphRasterisations(), rasterised) << "the last ideograph is still kept";
    EXPECT_EQ(Pixels(*DrawnInCell(font, word)), before);
    // The reading taken above still serves here, because the measuring left it unchanged; any rise
    // comes from rasterising the word's letters anew.
    EXPECT_GT(GlyphRasterisations(), rasterised) << "the word's letters were let go";
}

struct BoldCase {
    const char* Name;
    const char* Face;
};

class BoldText : public testing::TestWithParam<BoldCase> {};

TEST_P(BoldText, IsDrawnInAHeavierWiderFaceThanRegular)
{
    const std::string text = "Niedziela, 3 Października";
    const TFont regular = Font(GetParam().Face, 15);
    TFont bold = regular;
    bold.Style = fsBold;
    // Bold needs more than a fifth more ink than regular: over 1200 where regular has 1000. Since
    // the width is checked too, merely darkening the regular glyphs in place would not pass.
    EXPECT_GT(Ink(*DrawnInCell(bold, text)), Ink(*DrawnInCell(regular, text)) * 6 / 5);
    EXPECT_GT(MeasureText(bold, text).Width, MeasureText(regular, text).Width);
}

// A name that no face answers to is included, so the fallback must have a bold form as well.
INSTANTIATE_TEST_SUITE_P(Faces, BoldText,
                         testing::Values(BoldCase{"arial", "Arial"}, BoldCase{"dialog", "MS Sans Serif"},
                                         BoldCase{"serif", "DejaVu Serif"},
                                         BoldCase{"unknown", "No Such Face Anywhere"}),
                         CaseName());

struct UnderlineCase {
    const char* Name;
    int Pixels;
    std::size_t LeastRows;  // the face's stroke is thicker than a pixel at large sizes
};

class UnderlinedText : public testing::TestWithParam<UnderlineCase> {};

TEST_P(UnderlinedText, IsAStrokeUnderTheBaselineInsideTheCell)
{
    const TFont font = Font("Arial", GetParam().Pixels);
    const std::string text = "ZIMNA";  // flat-bottomed capitals, whose ink ends right on the baseline
    const std::vector<int> rows = UnderlineRows(font, text);
    ASSERT_FALSE(rows.empty());
    // The rows must be adjacent, forming a single stroke: rows 17 to 19 give 19 - 17 + 1 = 3,
    // which equals their number only if none is missing.
    EXPECT_EQ(static_cast<std::size_t>(rows.back() - rows.front() + 1), rows.size());
    EXPECT_GE(rows.size(), GetParam().LeastRows);
    // Bottom is inclusive, so the stroke has to start at least one row below the last row of the
    // letters.
    EXPECT_GT(rows.front(), BoundsOfInk(*DrawnInCell(font, text)).Bottom);
    // UnderlineRows draws on twice the cell's height, so a stroke that ran out of the cell would
    // be noticed here.
    EXPECT_LT(rows.back(), MeasureText(font, text).Height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, UnderlinedText,
                         testing::Values(UnderlineCase{"tiny", 6, 1}, UnderlineCase{"dialog", 11, 1},
                                         UnderlineCase{"calendar", 20, 1}, UnderlineCase{"large", 48, 2}),
                         CaseName());

struct UnderlineClipCase {
    const char* Name;
    int X;
    int UnderlineY;  // where the underline's first row falls
};

class ClippedUnderline : public testing::TestWithParam<UnderlineClipCase> {};

// Underlining changes exactly the pixels of the underline's rows under the text's advance that fall on the
// bitmap, and makes them the font's colour.
TEST_P(ClippedUnderline, CoversTheTextsAdvanceWhereItFallsOnTheBitmap)
{
    TFont font = Font("Arial", 48, clRed);
    const std::string text = "Wrzesień";
    const std::vector<int> rows = UnderlineRows(font, text);
    ASSERT_FALSE(rows.empty());
    // The width is 64 bits wide like the sums below, where a column minus an X of INT_MIN does not
    // fit in an int.
    const long long width = MeasureText(font, text).Width;
    // The text is moved so that the underline's first row lands on UnderlineY. If that row is 44
    // within the cell and UnderlineY is 3, the text is drawn at y = -41.
    const int x = GetParam().X, y = GetParam().UnderlineY - rows.front();
    const auto plain = Drawn(font, text, 240, 12, x, y);
    font.Style = fsUnderline;
    const auto underlined = Drawn(font, text, 240, 12, x, y);
    for (int row = 0; row < underlined->Height(); ++row) {
        // The bitmap's row is turned back into a row of the text's cell, in 64 bits, because y may
        // lie near either end of int.
        const bool underlineRow = std::find(rows.begin(), rows.end(), static_cast<long long>(row) - y) != rows.end();
        for (int column = 0; column < underlined->Width(); ++column) {
            const long long along = static_cast<long long>(column) - x;
            // The underline spans the advance from 0 up to but not including width, gaps between
            // letters included, in the full font colour without blending. Every other pixel must
            // equal the plain drawing.
            const TPixel expected =
                underlineRow && along >= 0 && along < width ? 0xFF0000 : plain->ScanLine(row)[column];
            ASSERT_EQ(underlined->ScanLine(row)[column], expected) << column << "," << row;
        }
    }
}

// "top" and "bottom" put the underline's first row at -2 and 10 on a bitmap 12 rows high, so it is
// cut at the edges. INT_MIN + 100 leaves room for subtracting the underline's row within the cell,
// which at INT_MIN itself would overflow before anything was drawn.
INSTANTIATE_TEST_SUITE_P(Edges, ClippedUnderline,
                         testing::Values(UnderlineClipCase{"inside", 10, 3}, UnderlineClipCase{"left", -50, 3},
                                         UnderlineClipCase{"right", 150, 3}, UnderlineClipCase{"top", 10, -2},
                                         UnderlineClipCase{"bottom", 10, 10},
                                         UnderlineClipCase{"beyond_the_left", INT_MIN, 3},
                                         UnderlineClipCase{"beyond_the_right", INT_MAX, 3},
                                         UnderlineClipCase{"above", 10, INT_MIN + 100},
                                         UnderlineClipCase{"below", 10, INT_MAX}),
                         CaseName());

}  // namespace
