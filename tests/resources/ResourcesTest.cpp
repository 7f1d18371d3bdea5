/*
 * Looks up the built-in pictures by name with FindResource and checks the lookup, the stored BMP
 * format and what the glyphs look like once loaded into a TBitmap. The arrows are compared with a
 * triangle drawn by the test and with each other. The diskette is searched by a flood fill, to
 * show that its transparent colour does not occur inside the drawing.
 */
#include "resources/Resources.h"

#include <gtest/gtest.h>

#include "tests/CaseName.h"

#include <string>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Color.h"
#include "tests/support/LoadBitmapBytes.h"

namespace {

// The file header takes 14 bytes and the bit count stands 14 bytes into the info header, so 14 +
// 14 = 28.
constexpr std::size_t bitsPerPixelOffset = 28;  // in the BMP file: file header, then the info header's field

struct ResourceCase {
    std::string Name;
    int Width = 0;
    int Height = 0;
};

class ResourceSize : public testing::TestWithParam<ResourceCase> {};

TEST_P(ResourceSize, LoadsAsBitmapOfSixteenColours)
{
    const ResourceCase& resource = GetParam();
    const std::span<const std::uint8_t> bytes = FindResource(resource.Name);
    // This also catches a resource that was not found, whose span is empty, before the byte is
    // read. Four bits a pixel give 2^4 = 16 colours.
    ASSERT_GT(bytes.size(), bitsPerPixelOffset);
    EXPECT_EQ(bytes[bitsPerPixelOffset], 4);

    TBitmap bitmap;
    LoadBitmapBytes(bytes, bitmap);
    EXPECT_EQ(bitmap.Width(), resource.Width);
    EXPECT_EQ(bitmap.Height(), resource.Height);
}

INSTANTIATE_TEST_SUITE_P(Resources, ResourceSize,
                         testing::Values(ResourceCase{"DOWN", 9, 6}, ResourceCase{"UP", 9, 6},
                                         ResourceCase{"DISKETTE", 16, 15}, ResourceCase{"ICON", 32, 32}),
                         CaseName());

TEST(FindResource, MatchesNamesWithoutRegardToCase)
{
    for (const auto& [asked, stored] : {std::pair{"down", "DOWN"}, std::pair{"Diskette", "DISKETTE"}}) {
        // Without this check two failed lookups could agree with each other and pass the
        // comparison below.
        ASSERT_FALSE(FindResource(stored).empty()) << stored;
        // The addresses are compared, not the contents: both spellings must lead to the same
        // stored bytes.
        EXPECT_EQ(FindResource(asked).data(), FindResource(stored).data()) << asked;
    }
}

TEST(FindResource, GivesNothingForAnUnknownName)
{
    // Near misses of stored names: a shorter beginning, an added letter, a trailing space. A
    // lookup by prefix or with trimming would find some of them.
    for (const char* name : {"", "LEFT", "DOW", "DOWNS", "UP ", "tapeta.bmp"})
        EXPECT_TRUE(FindResource(name).empty()) << '"' << name << '"';
}

// Copies the rows from top to bottom, exactly Width pixels of each, so two bitmaps can be compared
// as wholes without any padding between their rows.
std::vector<TPixel> Pixels(const TBitmap& bitmap)
{
    std::vector<TPixel> pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        pixels.insert(pixels.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.Width());
    return pixels;
}

// The down arrow drawn from its description: on white (a new bitmap is white), a dark green triangle 7 pixels wide and
// 4 rows high in the middle, its base at the top.
TEST(ArrowGlyphs, DownIsTheDescribedTriangle)
{
    TBitmap down;
    LoadBitmapBytes(FindResource("DOWN"), down);
    ASSERT_EQ(down.Width(), 9);
    ASSERT_EQ(down.Height(), 6);

    TBitmap expected;
    expected.SetSize(9, 6);
    // Row 0 fills x from 1 to 7 and row 3 only x = 4, giving widths of 7, 5, 3 and 1. The shift by
    // one row leaves the outermost rows and columns white.
    for (int row = 0; row < 4; ++row) {
        for (int x = 1 + row; x <= 7 - row; ++x)
            expected.ScanLine(1 + row)[x] = ColorToPixel(clGreen);
    }
    EXPECT_EQ(Pixels(down), Pixels(expected));
}

TEST(ArrowGlyphs, UpIsDownTurnedUpsideDown)
{
    TBitmap down;
    TBitmap up;
    LoadBitmapBytes(FindResource("DOWN"), down);
    LoadBitmapBytes(FindResource("UP"), up);
    ASSERT_EQ(up.Width(), down.Width());
    ASSERT_EQ(up.Height(), down.Height());
    // With 6 rows, row 0 of one is held against row 5 of the other. Columns are not mirrored.
    for (int y = 0; y < up.Height(); ++y) {
        for (int x = 0; x < up.Width(); ++x)
            EXPECT_EQ(up.ScanLine(y)[x], down.ScanLine(down.Height() - 1 - y)[x]) << x << ',' << y;
    }
}

// The save button leaves the colour of the glyph's bottom-left pixel transparent. That colour must fill
// only the background around the diskette, or the diskette would show holes.
TEST(DisketteGlyph, TransparentColourIsOnlyTheBackground)
{
    TBitmap glyph;
    LoadBitmapBytes(FindResource("DISKETTE"), glyph);
    const int width = glyph.Width();
    const int height = glyph.Height();
    const TPixel transparent = glyph.ScanLine(height - 1)[0];

    std::vector<bool> reached(static_cast<std::size_t>(width * height), false);
    // A flood fill from the bottom-left pixel through neighbours of the same colour, sideways and
    // up or down but not diagonally.
    std::vector<std::pair<int, int>> pending = {{0, height - 1}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        // Neighbours are added unchecked, so bounds are tested here first, before the indexing
        // that relies on them. A pixel may be waiting more than once; the reached mark drops the
        // repeats and makes the loop end.
        if (x < 0 || y < 0 || x >= width || y >= height || reached[y * width + x] ||
            glyph.ScanLine(y)[x] != transparent)
            continue;
        reached[y * width + x] = true;
        pending.insert(pending.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }

    int opaque = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool isTransparent = glyph.ScanLine(y)[x] == transparent;
            // Only transparent pixels are ever marked as reached, so a mismatch can only be one
            // that the fill could not get to from the corner.
            EXPECT_EQ(isTransparent, reached[y * width + x]) << "a hole in the diskette at " << x << ',' << y;
            opaque += isTransparent ? 0 : 1;
        }
    }
    // Guards against a glyph that is nearly all background, which would pass the check for holes:
    // of 16 x 15 = 240 pixels, more than 120 must be opaque.
    EXPECT_GT(opaque, width * height / 2);
}

}  // namespace
