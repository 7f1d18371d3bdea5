/*
 * Parses pixel maps, pictures written as text with one character a pixel, and checks both the
 * accepted and the refused forms. A good map goes through ParsePixelMap, EncodePixelMapBmp and the
 * bitmap loader, and its pixels are compared at the end of that chain. Faulty maps must throw
 * PixelMapError with the exact line and wording, one parameterised case for each fault.
 */
#include "resources/generator/PixelMap.h"

#include <gtest/gtest.h>

#include "tests/CaseName.h"

#include <string>

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Color.h"
#include "resources/generator/PixelMapBmp.h"
#include "tests/support/LoadBitmapBytes.h"

namespace {

// Three colours in an odd width, no two rows alike: a swapped half-byte, a flipped row order or a shifted
// palette would each show.
constexpr std::string_view threeColours = "# three colours\r\n"
                                          "colour r ff0000 red\r\n"
                                          "colour G 00ff00\n"
                                          "\n"
                                          "colour b 0000ff blue, the sky\n"
                                          "rGb  \n"
                                          "bbr\n"
                                          "GrG\n";

// The sample mixes both kinds of line end, a comment, an empty line, colours with and without a
// description, and blanks after a row. None of these may count as pixels, so the size must still
// be 3 by 3.
TEST(PixelMap, BecomesABitmapOfTheSameColours)
{
    const PixelMap map = ParsePixelMap(threeColours);
    ASSERT_EQ(map.Width, 3);
    ASSERT_EQ(map.Height, 3);

    TBitmap bitmap;
    LoadBitmapBytes(EncodePixelMapBmp(map), bitmap);
    const TPixel r = PixelFromRGB(255, 0, 0);
    const TPixel g = PixelFromRGB(0, 255, 0);
    const TPixel b = PixelFromRGB(0, 0, 255);
    // Indexed by row and then column, top row first as in the text: the second row, "bbr", is {b,
    // b, r}.
    const TPixel expected[3][3] = {{r, g, b}, {b, b, r}, {g, r, g}};
    ASSERT_EQ(bitmap.Width(), 3);
    ASSERT_EQ(bitmap.Height(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(bitmap.ScanLine(y)[x], expected[y][x]) << x << ',' << y;
    }
}

struct FaultCase {
    std::string Name;
    std::string Text;
    // Counted from 1 over every line of the text, comments and colours included; 0 is for a fault
    // that belongs to no line.
    int Line = 0;
    std::string Fault;
};

std::string SeventeenColours()
{
    std::string text;
    for (char c = 'a'; c < 'a' + 17; ++c)
        text += std::string("colour ") + c + " 000000\n";
    return text + "a\n";
}

class PixelMapFault : public testing::TestWithParam<FaultCase> {};

TEST_P(PixelMapFault, IsReportedWithItsLine)
{
    const FaultCase& fault = GetParam();
    try {
        ParsePixelMap(fault.Text);
        // Reached only if the parser accepted the faulty text; without it such a case would pass
        // unnoticed.
        ADD_FAILURE() << "accepted";
    } catch (const PixelMapError& error) {
        EXPECT_EQ(error.Line, fault.Line);
        EXPECT_EQ(error.what(), fault.Fault);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PixelMapFault,
    testing::Values(
        FaultCase{"RowOfAnotherWidth", "colour . ffffff\n...\n....\n", 3, "the row is 4 pixels wide, the rows above 3"},
        FaultCase{"CharacterWithoutColour", "colour . ffffff\n..\n.x\n", 3, "'x' stands for no colour"},
        FaultCase{"SpaceInARow", "colour . ffffff\n. .\n", 2, "' ' stands for no colour"},
        FaultCase{"ShortColourValue", "colour . fffff\n.\n", 1, "a colour is written \"colour c rrggbb\""},
        FaultCase{"ColourValueNotHexadecimal", "colour . fffffg\n.\n", 1, "a colour is written \"colour c rrggbb\""},
        FaultCase{"TwoCharactersForAColour", "colour .. ffffff\n.\n", 1, "a colour is written \"colour c rrggbb\""},
        FaultCase{"DescriptionNotSpacedOff", "colour . ffffffwhite\n.\n", 1, "a colour is written \"colour c rrggbb\""},
        FaultCase{"HashForAColour", "colour # ffffff\n#\n", 1,
                  "'#' cannot stand for a colour: a pixel is a visible character, not '#'"},
        FaultCase{"ColourNamedTwice", "colour . ffffff\ncolour . 000000\n.\n", 2, "'.' stands for a colour already"},
        FaultCase{"ColourAfterTheRows", "colour . ffffff\n.\ncolour g 008000\ng\n", 3,
                  "the colours come before the rows"},
        FaultCase{"SeventeenColours", SeventeenColours(), 17, "more than 16 colours"},
        FaultCase{"NoRows", "# nothing\ncolour . ffffff\n", 0, "the map has no rows"}),
    CaseName());

}  // namespace
