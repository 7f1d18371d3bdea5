/*
 * Paints the classic-look elements onto small red bitmaps and checks the pixels that come out. A
 * Sheet supplies the canvas, a painter draws on it, and Letter and Picture turn the result into
 * characters, so an expected picture can be written as rows of text and a mismatch reads like a
 * drawing. Bevels, group frames and glyphs are compared whole, while check marks, progress bars
 * and scroll bars are sampled at telling pixels. The suites are parameterised: a struct holds the
 * inputs with the expected outcome, and the test body reads it through GetParam.
 */
#include "platform/vcl/controls/ClassicLook.h"

#include <gtest/gtest.h>

#include "tests/CaseName.h"

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"

namespace {

using namespace ClassicLook;

// A small red bitmap to paint on; red marks the pixels that the painter left alone.
struct Sheet {
    Sheet(int width, int height)
    {
        bitmap.SetSize(width, height);
        canvas.Brush.Color = clRed;
        canvas.FillRect(Rect(0, 0, width, height));
    }
    TBitmap bitmap;
    // Has to stay below bitmap, since members are initialised in the order of their declaration
    // and this one calls into it. The reference is bound before the constructor's body sets the
    // size, so it relies on SetSize keeping the same canvas object.
    TCanvas& canvas = *bitmap.Canvas();
};

// The classic scheme's colours as letters: 'h' highlight (white), 'f' face and 3-D light (which look the
// same), 's' shadow, 'd' dark shadow, '#' black, 'n' the selection's navy, 'r' untouched.
char Letter(TColor color)
{
    // Colours are resolved to plain RGB first, so a system colour and its literal value give the
    // same letter. Two labels with one value would not compile, which is why face and 3-D light
    // share 'f'.
    switch (ColorToRGB(color)) {
    case RGB(255, 255, 255): return 'h';
    case RGB(212, 208, 200): return 'f';
    case RGB(128, 128, 128): return 's';
    case RGB(64, 64, 64): return 'd';
    case RGB(0, 0, 0): return '#';
    case RGB(10, 36, 106): return 'n';
    case RGB(255, 0, 0): return 'r';
    // No expected picture contains '?', so a colour from outside the scheme fails the comparison
    // instead of passing for a neighbour.
    default: return '?';
    }
}

// Reads the area row by row, with Right and Bottom exclusive: Rect(2, 0, 3, 17) gives 17 strings
// of one letter each.
std::vector<std::string> Picture(const TCanvas& canvas, const TRect& area)
{
    std::vector<std::string> rows;
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::string row;
        for (int x = area.Left; x < area.Right; ++x)
            row += Letter(canvas.Pixels(x, y));
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Picture(Sheet& sheet)
{
    return Picture(sheet.canvas, Rect(0, 0, sheet.bitmap.Width(), sheet.bitmap.Height()));
}

// Bevels: the top-left colour of a ring stops short of the top-right and bottom-left corners.

struct BevelCase {
    const char* Name;
    Bevel Kind;
    std::vector<std::string> Expected;
    // The rectangle that DrawBevel should return: the outer one less a pixel per ring on all four
    // sides.
    TRect Inside;
};

class BevelLook : public testing::TestWithParam<BevelCase> {};

TEST_P(BevelLook, PutsEachColourOnItsEdgesAndReturnsTheInside)
{
    // Two rings take four of the six pixels in each direction, so a red patch of 2 by 2 remains
    // and shows that the inside is not filled.
    Sheet sheet(6, 6);
    const TRect inside = DrawBevel(sheet.canvas, Rect(0, 0, 6, 6), GetParam().Kind);
    EXPECT_EQ(Picture(sheet), GetParam().Expected);
    // Compared side by side, so that a failure names the edge that is off.
    EXPECT_EQ(inside.Left, GetParam().Inside.Left);
    EXPECT_EQ(inside.Top, GetParam().Inside.Top);
    EXPECT_EQ(inside.Right, GetParam().Inside.Right);
    EXPECT_EQ(inside.Bottom, GetParam().Inside.Bottom);
}

// Raised, Sunken and Etched draw two rings and return Rect(2, 2, 4, 4); the thin kinds draw one
// and return Rect(1, 1, 5, 5). Etched swaps its colours between the rings: shadow then highlight
// outside, highlight then shadow inside.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BevelLook,
    testing::Values(
        BevelCase{
            "Raised", Bevel::Raised, {"hhhhhd", "hfffsd", "hfrrsd", "hfrrsd", "hssssd", "dddddd"}, Rect(2, 2, 4, 4)},
        BevelCase{
            "Sunken", Bevel::Sunken, {"sssssh", "sdddfh", "sdrrfh", "sdrrfh", "sffffh", "hhhhhh"}, Rect(2, 2, 4, 4)},
        BevelCase{"RaisedThin",
                  Bevel::RaisedThin,
                  {"hhhhhs", "hrrrrs", "hrrrrs", "hrrrrs", "hrrrrs", "ssssss"},
                  Rect(1, 1, 5, 5)},
        BevelCase{"LoweredThin",
                  Bevel::LoweredThin,
                  {"sssssh", "srrrrh", "srrrrh", "srrrrh", "srrrrh", "hhhhhh"},
                  Rect(1, 1, 5, 5)},
        BevelCase{
            "Etched", Bevel::Etched, {"sssssh", "shhhsh", "shrrsh", "shrrsh", "sssssh", "hhhhhh"}, Rect(2, 2, 4, 4)}),
    CaseName());

struct GroupFrameCase {
    const char* Name;
    // The caption's columns, counted on the canvas. With 5 and 7 the gap covers columns 3 to 8,
    // two more than the range [5, 7) on either side; equal values mean no caption and leave no
    // gap, not even that margin.
    int CaptionLeft;
    int CaptionRight;
    std::vector<std::string> Expected;
};

class GroupFrame : public testing::TestWithParam<GroupFrameCase> {};

TEST_P(GroupFrame, LeavesRoomForTheCaptionInBothLinesOfTheTopEdge)
{
    Sheet sheet(12, 5);
    DrawGroupFrame(sheet.canvas, Rect(0, 0, 12, 5), GetParam().CaptionLeft, GetParam().CaptionRight);
    EXPECT_EQ(Picture(sheet), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, GroupFrame,
    testing::Values(
        GroupFrameCase{
            "Caption", 5, 7, {"sssrrrrrrssh", "shhrrrrrrhsh", "shrrrrrrrrsh", "sssssssssssh", "hhhhhhhhhhhh"}},
        GroupFrameCase{
            "NoCaption", 5, 5, {"sssssssssssh", "shhhhhhhhhsh", "shrrrrrrrrsh", "sssssssssssh", "hhhhhhhhhhhh"}}),
    CaseName());

// Check boxes and radio buttons: the mark shows only when checked; disabled, the inside turns to the face
// colour and the mark to grey.

struct MarkCase {
    const char* Name;
    // Both painters are wrapped to draw at the origin, so that one test body can serve them and
    // the sample points need no offset.
    std::function<void(TCanvas&, bool checked, bool enabled)> Draw;
    bool Checked;
    bool Enabled;
    TPoint Centre;        // a pixel of the mark
    TPoint Beside;        // a pixel inside the box that the mark never covers
    char ExpectedCentre;  // the mark's colour, or the inside's where there is no mark
    char ExpectedInside;
    char ExpectedCorner;  // a check box is square, a radio button round
};

void CheckBoxAtOrigin(TCanvas& canvas, bool checked, bool enabled) { DrawCheckBox(canvas, 0, 0, checked, enabled); }
void RadioAtOrigin(TCanvas& canvas, bool checked, bool enabled) { DrawRadioButton(canvas, 0, 0, checked, enabled); }

class CheckMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(CheckMarks, ShowTheMarkOnlyWhenCheckedAndGreyWhenDisabled)
{
    const MarkCase& c = GetParam();
    // The radio button is painted on a sheet of the check box's size as well; its samples reach no
    // further than column and row 5.
    Sheet sheet(CheckBoxSize, CheckBoxSize);
    c.Draw(sheet.canvas, c.Checked, c.Enabled);
    EXPECT_EQ(Letter(sheet.canvas.Pixels(c.Centre.X, c.Centre.Y)), c.ExpectedCentre);
    EXPECT_EQ(Letter(sheet.canvas.Pixels(c.Beside.X, c.Beside.Y)), c.ExpectedInside);
    // The check box has its shadow edge in the corner, while the round radio button leaves that
    // pixel red.
    EXPECT_EQ(Letter(sheet.canvas.Pixels(0, 0)), c.ExpectedCorner);
}

// Where the box is unchecked, Centre and Beside expect the same letter, because no mark covers the
// inside. The radio button's two samples are diagonal neighbours, so they lie on either side of
// its dot's edge.
INSTANTIATE_TEST_SUITE_P(
    States, CheckMarks,
    testing::Values(MarkCase{"CheckBoxChecked", CheckBoxAtOrigin, true, true, {6, 6}, {2, 2}, '#', 'h', 's'},
                    MarkCase{"CheckBoxUnchecked", CheckBoxAtOrigin, false, true, {6, 6}, {2, 2}, 'h', 'h', 's'},
                    MarkCase{"CheckBoxDisabledChecked", CheckBoxAtOrigin, true, false, {6, 6}, {2, 2}, 's', 'f', 's'},
                    MarkCase{"CheckBoxDisabled", CheckBoxAtOrigin, false, false, {6, 6}, {2, 2}, 'f', 'f', 's'},
                    MarkCase{"RadioChecked", RadioAtOrigin, true, true, {5, 5}, {4, 4}, '#', 'h', 'r'},
                    MarkCase{"RadioUnchecked", RadioAtOrigin, false, true, {5, 5}, {4, 4}, 'h', 'h', 'r'},
                    MarkCase{"RadioDisabledChecked", RadioAtOrigin, true, false, {5, 5}, {4, 4}, 's', 'f', 'r'},
                    MarkCase{"RadioDisabled", RadioAtOrigin, false, false, {5, 5}, {4, 4}, 'f', 'f', 'r'}),
    CaseName());

// Progress bar: the program's bar is 34 x 17 and counts three seconds down.

struct ProgressCase {
    const char* Name;
    int Done;
    int Total;
    std::vector<std::pair<int, int>> Blocks;  // columns [first, last) of each block
};

class ProgressBlocks : public testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressBlocks, FillTheBarInProportionFromTheLeft)
{
    Sheet sheet(34, 17);
    DrawProgressBar(sheet.canvas, Rect(0, 0, 34, 17), GetParam().Done, GetParam().Total);

    // Rebuilds the blocks from row 8, the middle of the 17 rows, as runs of navy columns.
    std::vector<std::pair<int, int>> blocks;
    for (int x = 0; x < 34; ++x) {
        if (Letter(sheet.canvas.Pixels(x, 8)) != 'n')
            continue;
        // A run goes on only while its end equals x. Columns 2 to 9 grow {2, 3} into {2, 10}; at
        // column 12 the end is still 10, so a new run starts there.
        if (blocks.empty() || blocks.back().second != x)
            blocks.emplace_back(x, x + 1);
        else
            blocks.back().second = x + 1;
    }
    // When no block is expected, this comparison alone decides, as the loop below then has nothing
    // to walk through.
    EXPECT_EQ(blocks, GetParam().Blocks);
    // Every block runs the bar's inner height, one pixel off the border.
    for (const auto& [first, last] : blocks)
        EXPECT_EQ(Picture(sheet.canvas, Rect(first, 0, first + 1, 17)),
                  (std::vector<std::string>{"s", "r", "n", "n", "n", "n", "n", "n", "n", "n", "n", "n", "n", "n", "n",
                                            "r", "h"}));
}

// Blocks are 8 columns wide and start every 10 columns, at 2, 12 and 22, so each of the three
// seconds adds one. A count beyond the total looks like a full bar, and a negative count or a
// total of zero like an empty one.
INSTANTIATE_TEST_SUITE_P(Positions, ProgressBlocks,
                         testing::Values(ProgressCase{"Empty", 0, 3, {}}, ProgressCase{"OneOfThree", 1, 3, {{2, 10}}},
                                         ProgressCase{"TwoOfThree", 2, 3, {{2, 10}, {12, 20}}},
                                         ProgressCase{"Full", 3, 3, {{2, 10}, {12, 20}, {22, 30}}},
                                         ProgressCase{"PastTheEnd", 4, 3, {{2, 10}, {12, 20}, {22, 30}}},
                                         ProgressCase{"BeforeTheStart", -1, 3, {}}, ProgressCase{"NoRange", 0, 0, {}}),
                         CaseName());

// Scroll bar: 16 wide and 80 high, so its track runs from row 16 to row 64.

struct ScrollCase {
    const char* Name;
    // Given to the painter in canvas coordinates. The disabled case passes a thumb too, to show
    // that it is left out.
    TRect Thumb;
    bool Enabled;
    int ThumbTop;  // the rows the thumb covers, [ThumbTop, ThumbBottom); none when equal
    int ThumbBottom;
};

// The track is a checkerboard: highlight where x + y is odd, face where it is even. Row 16 thus
// starts with 'f' and row 17 with 'h', and one differing pixel is enough to rule a row out.
bool IsTrackRow(const TCanvas& canvas, int y)
{
    for (int x = 0; x < 16; ++x)
        if (Letter(canvas.Pixels(x, y)) != ((x + y) % 2 != 0 ? 'h' : 'f'))
            return false;
    return true;
}

// A set keeps one copy of a letter, so count() answers 1 or 0 for whether the colour occurs at
// all.
std::set<char> LettersIn(const TCanvas& canvas, const TRect& area)
{
    std::set<char> letters;
    for (const std::string& row : Picture(canvas, area))
        letters.insert(row.begin(), row.end());
    return letters;
}

class ScrollBar : public testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollBar, ShowsTheThumbOverTheTrackAndBlackArrowsOnlyWhenEnabled)
{
    const ScrollCase& c = GetParam();
    Sheet sheet(16, 80);
    DrawVerticalScrollBar(sheet.canvas, Rect(0, 0, 16, 80), c.Thumb, c.Enabled);

    // Comparing the two truth values checks both ways: rows outside the thumb must show the track,
    // and rows under it must not. With 0 and 0 for the thumb, all 48 rows count as track.
    for (int y = 16; y < 64; ++y)
        EXPECT_EQ(IsTrackRow(sheet.canvas, y), y < c.ThumbTop || y >= c.ThumbBottom) << "row " << y;
    // Without a thumb there are no corners to sample, and ThumbBottom - 1 would be row -1.
    if (c.ThumbTop < c.ThumbBottom) {
        EXPECT_EQ(Letter(sheet.canvas.Pixels(0, c.ThumbTop)), 'h');
        EXPECT_EQ(Letter(sheet.canvas.Pixels(15, c.ThumbBottom - 1)), 'd');
    }
    for (const TRect button : {Rect(0, 0, 16, 16), Rect(0, 64, 16, 80)}) {
        // The 7 by 4 patch around the arrow, for the lower button columns 4 to 10 and rows 70 to
        // 73. It keeps clear of the button's edges, whose colours would otherwise get into the
        // set.
        const TRect arrow = Rect(button.Left + 4, button.Top + 6, button.Left + 11, button.Top + 10);
        const std::set<char> arrowLetters = LettersIn(sheet.canvas, arrow);
        EXPECT_EQ(arrowLetters.count('#'), c.Enabled ? 1u : 0u);
        EXPECT_EQ(arrowLetters.count('s'), c.Enabled ? 0u : 1u);
        EXPECT_EQ(Letter(sheet.canvas.Pixels(button.Left, button.Top)), 'h');
        EXPECT_EQ(Letter(sheet.canvas.Pixels(button.Right - 1, button.Bottom - 1)), 'd');
    }
}

INSTANTIATE_TEST_SUITE_P(Thumbs, ScrollBar,
                         testing::Values(ScrollCase{"AtTheTop", Rect(0, 16, 16, 32), true, 16, 32},
                                         ScrollCase{"AtTheBottom", Rect(0, 48, 16, 64), true, 48, 64},
                                         ScrollCase{"Disabled", Rect(0, 16, 16, 32), false, 0, 0}),
                         CaseName());

// Glyphs: the bottom-left pixel's colour is transparent; disabled, only the dark pixels show, embossed.

struct GlyphCase {
    const char* Name;
    bool Enabled;
    std::vector<std::string> Expected;
};

class Glyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(Glyph, DropsTheTransparentColourAndEmbossesWhenDisabled)
{
    TBitmap glyph;
    glyph.SetSize(3, 2);
    const TPixel white = PixelFromRGB(255, 255, 255);
    // White at the bottom left makes white the transparent colour. Black and the darker grey count
    // as dark when disabled, the lighter grey does not.
    glyph.ScanLine(0)[0] = PixelFromRGB(0, 0, 0);
    glyph.ScanLine(0)[1] = white;
    glyph.ScanLine(0)[2] = PixelFromRGB(128, 128, 128);
    glyph.ScanLine(1)[0] = white;
    glyph.ScanLine(1)[1] = PixelFromRGB(64, 64, 64);
    glyph.ScanLine(1)[2] = white;

    // One spare pixel all round, since the embossing reaches a row below the glyph.
    Sheet sheet(5, 4);
    DrawGlyph(sheet.canvas, 1, 1, glyph, GetParam().Enabled);
    EXPECT_EQ(Picture(sheet), GetParam().Expected);
}

// Disabled, a dark pixel turns to shadow with a highlight one pixel right and down. The black
// pixel's highlight would fall on (2, 2), but the other dark pixel's shadow is there, so the one
// highlight left to see is at (3, 3).
INSTANTIATE_TEST_SUITE_P(States, Glyph,
                         testing::Values(GlyphCase{"Enabled", true, {"rrrrr", "r#rsr", "rrdrr", "rrrrr"}},
                                         GlyphCase{"Disabled", false, {"rrrrr", "rsrrr", "rrsrr", "rrrhr"}}),
                         CaseName());

}  // namespace
