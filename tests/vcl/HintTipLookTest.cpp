/*
 * Draws a tooltip into a bitmap and compares it pixel by pixel with what the measured text calls
 * for. The size is asserted first, because the loops after it index rows and columns worked out
 * from that size. Then come the one-pixel frame, the room inside it, and last the text's cell,
 * matched against a second bitmap that the test paints with the text renderer. Each parameter
 * supplies one text and font.
 */
#include "platform/vcl/controls/ClassicLook.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/TextRenderer.h"
#include "tests/CaseName.h"

namespace {

// The text's cell lies inside a one-pixel frame and a little room: 2 pixels beside it, 1 above and below.
constexpr int textLeft = 3;
constexpr int textTop = 2;

TFont FontOf(const char* name, int height, TFontStyles style)
{
    TFont font;
    font.Name = name;
    font.Height = height;
    font.Style = style;
    return font;
}

struct TipCase {
    const char* Name;
    AnsiString Text;
    TFont Font;

    friend void PrintTo(const TipCase& c, std::ostream* out) { *out << c.Name; }
};

class HintTipLookTest : public testing::TestWithParam<TipCase> {};

TEST_P(HintTipLookTest, TheTextInItsFontOnAPaleGroundInAThinBlackFrame)
{
    const TipCase& param = GetParam();
    TBitmap tip;
    ClassicLook::DrawTooltip(tip, param.Text, param.Font);

    const TextExtent text = MeasureText(param.Font, param.Text);
    // The room counts on both sides: a text of 50 by 13 pixels needs a tooltip of 50 + 6 by 13 +
    // 4, that is 56 by 17.
    ASSERT_EQ(tip.Width(), text.Width + 2 * textLeft);
    ASSERT_EQ(tip.Height(), text.Height + 2 * textTop);

    const TPixel black = ColorToPixel(clBlack);
    const TPixel pale = ColorToPixel(clInfoBk);
    EXPECT_EQ(pale, PixelFromRGB(255, 255, 225));
    const int right = tip.Width() - 1;
    const int bottom = tip.Height() - 1;
    // An accent on a capital may rise above the text's cell into the room, never onto the frame.
    for (int x = 0; x <= right; ++x) {
        EXPECT_EQ(tip.ScanLine(0)[x], black) << "top edge at " << x;
        EXPECT_EQ(tip.ScanLine(bottom)[x], black) << "bottom edge at " << x;
    }
    // Rows 0 and bottom belong to the frame's horizontal edges, so this loop stays between them;
    // otherwise the pale checks in columns 1 and right - 1 would meet black.
    for (int y = 1; y < bottom; ++y) {
        EXPECT_EQ(tip.ScanLine(y)[0], black) << "left edge at " << y;
        EXPECT_EQ(tip.ScanLine(y)[right], black) << "right edge at " << y;
        EXPECT_EQ(tip.ScanLine(y)[1], pale) << "room on the left at " << y;
        EXPECT_EQ(tip.ScanLine(y)[right - 1], pale) << "room on the right at " << y;
    }

    // The text's cell holds what the text renderer draws there in the tooltip's text colour.
    TBitmap expected;
    expected.SetSize(text.Width, text.Height);
    expected.Canvas()->Brush.Color = clInfoBk;
    expected.Canvas()->FillRect(Rect(0, 0, text.Width, text.Height));
    TFont ink = param.Font;
    ink.Color = clInfoText;
    DrawText(expected, 0, 0, ink, param.Text);
    int inked = 0;
    for (int y = 0; y < text.Height; ++y)
        for (int x = 0; x < text.Width; ++x) {
            ASSERT_EQ(tip.ScanLine(textTop + y)[textLeft + x], expected.ScanLine(y)[x]) << "text at " << x << "," << y;
            inked += expected.ScanLine(y)[x] != pale;
        }
    // Two blank cells would also match pixel for pixel, so the ink count has to show that glyphs
    // are there.
    EXPECT_GT(inked, text.Width) << "the text was drawn at all";
}

// The second text starts with an accented capital, the case that may reach into the room above the
// cell.
INSTANTIATE_TEST_SUITE_P(Cases, HintTipLookTest,
                         testing::Values(TipCase{"WideHintInTheFormsFont",
                                                 "Wybór obrazka na tapetę za pomocą dwukrotnego kliknięcia", TFont{}},
                                         TipCase{"ShortHintInALargerBoldFont", "Środek ekranu",
                                                 FontOf("Arial", -16, fsBold)}),
                         CaseName());

}  // namespace
