/*
 * Checks the drawing of TCanvas and the resizing of TBitmap on bitmaps of a few pixels. Most tests
 * size a bitmap with Blank, draw on its canvas and turn the result into rows of characters with
 * Render, so the expected pictures can be read in the code. The table-driven tests share one body
 * per drawing method, and their cases cover edges, clipping and empty areas. They rely on a newly
 * sized bitmap being white.
 */
#include "platform/vcl/graphics/Canvas.h"

#include <gtest/gtest.h>

#include "tests/CaseName.h"

#include <string>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"

namespace {

// A picture of a bitmap as rows of characters: '.' white, '#' black, 'r' red, 'g' green, 'b' blue.
std::vector<std::string> Render(const TBitmap& bitmap)
{
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Pixels are compared exactly, with red in the high byte.
            switch (bitmap.ScanLine(y)[x]) {
            case 0xFFFFFF: row += '.'; break;
            case 0x000000: row += '#'; break;
            case 0xFF0000: row += 'r'; break;
            case 0x00FF00: row += 'g'; break;
            case 0x0000FF: row += 'b'; break;
            // No expected picture holds this character, so a colour outside the five, such as a
            // blend of two, fails the comparison.
            default: row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Gives the bitmap its size and returns the same bitmap, so that a call on its canvas can follow
// in one expression. It fills nothing itself: the white comes from SetSize. The caller still owns
// the bitmap.
TBitmap* Blank(TBitmap& bitmap, int width, int height)
{
    bitmap.SetSize(width, height);
    return &bitmap;
}

struct FillCase {
    const char* Name;
    TRect Rect;
    std::vector<std::string> Expected;
};

class FillRectCase : public testing::TestWithParam<FillCase> {};

// The right and bottom coordinates are the first ones not filled: Rect(1, 1, 3, 3) covers columns
// 1 and 2 of rows 1 and 2.
TEST_P(FillRectCase, FillsLeftAndTopEdgesButNotRightAndBottom)
{
    TBitmap bitmap;
    Blank(bitmap, 5, 4);
    bitmap.Canvas()->Brush.Color = clBlack;
    bitmap.Canvas()->FillRect(GetParam().Rect);
    EXPECT_EQ(Render(bitmap), GetParam().Expected);
}

// The bitmap is 5 x 4. Rect(-3, -2, 2, 1) leaves columns 0 and 1 of row 0 after clipping. A
// rectangle whose right or bottom lies before its left or top draws nothing; its corners are not
// swapped. The one outside starts at column 5, the first past the edge, and so tests the limit
// itself.
INSTANTIATE_TEST_SUITE_P(
    Edges, FillRectCase,
    testing::Values(FillCase{"inside", Rect(1, 1, 3, 3), {".....", ".##..", ".##..", "....."}},
                    FillCase{"clipped_left_top", Rect(-3, -2, 2, 1), {"##...", ".....", ".....", "....."}},
                    FillCase{"clipped_right_bottom", Rect(3, 2, 90, 90), {".....", ".....", "...##", "...##"}},
                    FillCase{"covering_all", Rect(-9, -9, 90, 90), {"#####", "#####", "#####", "#####"}},
                    FillCase{"empty", Rect(2, 2, 2, 3), {".....", ".....", ".....", "....."}},
                    FillCase{"reversed", Rect(3, 3, 1, 1), {".....", ".....", ".....", "....."}},
                    FillCase{"outside", Rect(5, 0, 8, 4), {".....", ".....", ".....", "....."}}),
    CaseName());

TEST(Canvas, FillRectWithAClearBrushDrawsNothing)
{
    TBitmap bitmap;
    // Black, so that a fill which ignored the style would show on the white.
    Blank(bitmap, 2, 2)->Canvas()->Brush = {clBlack, bsClear};
    bitmap.Canvas()->FillRect(Rect(0, 0, 2, 2));
    EXPECT_EQ(Render(bitmap), (std::vector<std::string>{"..", ".."}));
}

struct RectangleCase {
    const char* Name;
    TBrush Brush;
    TPen Pen;
    TRect Rect;
    std::vector<std::string> Expected;
};

class RectangleOutline : public testing::TestWithParam<RectangleCase> {};

// The outline lies on the rectangle's first and last pixels, the last being one before Right and
// Bottom. It goes over the brush's fill, never outside the rectangle.
TEST_P(RectangleOutline, DrawsThePenInsideTheRectangle)
{
    TBitmap bitmap;
    Blank(bitmap, 6, 5);
    bitmap.Canvas()->Brush = GetParam().Brush;
    bitmap.Canvas()->Pen = GetParam().Pen;
    const TRect& r = GetParam().Rect;
    bitmap.Canvas()->Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    EXPECT_EQ(Render(bitmap), GetParam().Expected);
}

// Rect(1, 0, 5, 4) has its outline in columns 1 and 4 and rows 0 and 3. With a clear pen the fill
// ends one pixel earlier at the right and the bottom, at column 3 and row 2, and does not take the
// outline's place there. Clipping must not move an edge: of Rect(-2, -1, 3, 3) just the right edge
// in column 2 and the bottom edge in row 2 can be seen, and no line appears along the bitmap's
// border.
INSTANTIATE_TEST_SUITE_P(Styles, RectangleOutline,
                         testing::Values(RectangleCase{"clear_brush_leaves_inside",
                                                       {clRed, bsClear},
                                                       {clBlack, psSolid},
                                                       Rect(1, 0, 5, 4),
                                                       {".####.", ".#..#.", ".#..#.", ".####.", "......"}},
                                         RectangleCase{"solid_brush_fills_inside",
                                                       {clRed, bsSolid},
                                                       {clBlack, psSolid},
                                                       Rect(1, 0, 5, 4),
                                                       {".####.", ".#rr#.", ".#rr#.", ".####.", "......"}},
                                         RectangleCase{"clear_pen_fills_one_short",
                                                       {clRed, bsSolid},
                                                       {clBlack, psClear},
                                                       Rect(1, 0, 5, 4),
                                                       {".rrr..", ".rrr..", ".rrr..", "......", "......"}},
                                         RectangleCase{"clipped_at_left_and_top",
                                                       {clRed, bsClear},
                                                       {clBlack, psSolid},
                                                       Rect(-2, -1, 3, 3),
                                                       {"..#...", "..#...", "###...", "......", "......"}},
                                         RectangleCase{"clipped_at_right_and_bottom",
                                                       {clRed, bsClear},
                                                       {clBlack, psSolid},
                                                       Rect(3, 2, 9, 9),
                                                       {"......", "......", "...###", "...#..", "...#.."}},
                                         RectangleCase{"one_pixel",
                                                       {clRed, bsClear},
                                                       {clBlack, psSolid},
                                                       Rect(2, 2, 3, 3),
                                                       {"......", "......", "..#...", "......", "......"}}),
                         CaseName());

// A 2 x 2 source: red green / blue black.
void MakeSource(TBitmap& source)
{
    source.SetSize(2, 2);
    // Four different colours, so that a picture drawn mirrored or with rows and columns exchanged
    // cannot pass.
    source.ScanLine(0)[0] = 0xFF0000;
    source.ScanLine(0)[1] = 0x00FF00;
    source.ScanLine(1)[0] = 0x0000FF;
    source.ScanLine(1)[1] = 0x000000;
}

struct DrawCase {
    const char* Name;
    // Where the source's top left pixel goes; it may lie outside the target.
    int X;
    int Y;
    std::vector<std::string> Expected;
};

class DrawAt : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawAt, CopiesTheVisiblePart)
{
    TBitmap source;
    MakeSource(source);
    TBitmap bitmap;
    Blank(bitmap, 3, 3)->Canvas()->Draw(GetParam().X, GetParam().Y, &source);
    EXPECT_EQ(Render(bitmap), GetParam().Expected);
}

// The target is 3 x 3. At (-1, -1) the source's bottom right pixel, the black one, lands on (0, 0)
// and the rest is cut off; at (2, 2) the red one is all that fits.
INSTANTIATE_TEST_SUITE_P(Offsets, DrawAt,
                         testing::Values(DrawCase{"origin", 0, 0, {"rg.", "b#.", "..."}},
                                         DrawCase{"negative", -1, -1, {"#..", "...", "..."}},
                                         DrawCase{"past_right_bottom", 2, 2, {"...", "...", "..r"}},
                                         DrawCase{"far_outside", -5, 7, {"...", "...", "..."}}),
                         CaseName());

struct StretchCase {
    const char* Name;
    // The size of the bitmap drawn on; the source is 2 x 2 in each case.
    int Width;
    int Height;
    TRect Rect;
    std::vector<std::string> Expected;
};

class StretchDrawInto : public testing::TestWithParam<StretchCase> {};

TEST_P(StretchDrawInto, RepeatsOrDropsPixelsWithoutSmoothing)
{
    TBitmap source;
    MakeSource(source);
    TBitmap bitmap;
    Blank(bitmap, GetParam().Width, GetParam().Height)->Canvas()->StretchDraw(GetParam().Rect, &source);
    EXPECT_EQ(Render(bitmap), GetParam().Expected);
}

// The scale comes from the whole rectangle and not from its visible part. Rect(-2, -2, 4, 4) is 6
// x 6, so each source pixel becomes a block of 3 x 3; the bitmap's columns 0, 1 and 2 are columns
// 2, 3 and 4 of the stretched picture and show source columns 0, 1 and 1, hence "rgg". Halving
// keeps the top left pixel and mixes in nothing of the others.
INSTANTIATE_TEST_SUITE_P(
    Sizes, StretchDrawInto,
    testing::Values(StretchCase{"doubled", 4, 4, Rect(0, 0, 4, 4), {"rrgg", "rrgg", "bb##", "bb##"}},
                    StretchCase{"tripled_across", 6, 2, Rect(0, 0, 6, 2), {"rrrggg", "bbb###"}},
                    StretchCase{"halved", 1, 1, Rect(0, 0, 1, 1), {"r"}},
                    StretchCase{"clipped", 3, 3, Rect(-2, -2, 4, 4), {"rgg", "b##", "b##"}},
                    StretchCase{"offset", 4, 3, Rect(1, 1, 3, 3), {"....", ".rg.", ".b#."}}),
    CaseName());

TEST(Canvas, PixelsOutsideTheBitmapAreIgnored)
{
    TBitmap bitmap;
    TCanvas& canvas = *Blank(bitmap, 2, 2)->Canvas();
    canvas.SetPixel(1, 0, clRed);
    // One step past each of the four sides. Black would show in the picture below if a write
    // landed on some other pixel, such as the start of the next row.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}})
        canvas.SetPixel(x, y, clBlack);
    EXPECT_EQ(canvas.Pixels(1, 0), clRed);
    EXPECT_EQ(canvas.Pixels(0, 0), clWhite);
    // Reading outside gives a value with all bits set, which can be told from white.
    EXPECT_EQ(canvas.Pixels(2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(Render(bitmap), (std::vector<std::string>{".r", ".."}));
}

TEST(Canvas, SystemColoursResolveToTheirSchemeColour)
{
    TBitmap bitmap;
    TCanvas& canvas = *Blank(bitmap, 1, 1)->Canvas();
    canvas.Brush.Color = clBtnFace;
    canvas.FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(canvas.Pixels(0, 0), ColorToRGB(clBtnFace));
    // Shows that the system colour is not already its own resolved value, in which case the check
    // above would prove nothing.
    EXPECT_NE(ColorToRGB(clBtnFace), clBtnFace);
}

TEST(Bitmap, GrowingKeepsThePicturesAndAddsWhite)
{
    TBitmap bitmap;
    TCanvas& canvas = *Blank(bitmap, 2, 1)->Canvas();
    canvas.SetPixel(0, 0, clBlack);
    canvas.SetPixel(1, 0, clRed);
    // The width and the height change one after the other, so the picture has to survive two
    // resizes, the first of which alters the length of its row.
    bitmap.SetWidth(3);
    bitmap.SetHeight(2);
    EXPECT_EQ(Render(bitmap), (std::vector<std::string>{"#r.", "..."}));
    // Shrinking keeps the top left corner.
    bitmap.SetSize(1, 1);
    EXPECT_EQ(Render(bitmap), (std::vector<std::string>{"#"}));
}

TEST(Bitmap, ATooLargeSizeIsRefusedBeforeMemoryIsTaken)
{
    TBitmap bitmap;
    // This is 40,000,000,000 pixels, more than 32 bits can count, so a product in 32 bits would
    // wrap round to a smaller number.
    EXPECT_THROW(bitmap.SetSize(200000, 200000), Exception);
    // The refused size must leave no trace: the bitmap is as empty as before the call.
    EXPECT_TRUE(bitmap.Empty());
}

}  // namespace
