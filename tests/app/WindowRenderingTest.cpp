#include <gtest/gtest.h>

#include "app/pulvane_c.h"
#include "tests/support/HeadlessMainWindow.h"

namespace {

// The whole window with its settings panel open, painted headless and saved in the folder the test started
// in, its build folder, so that a person can look at it.
class WindowRendering : public HeadlessMainWindow {
protected:
    WindowRendering()
    {
        ShowWindow();
        glowna->SetClientHeight(516);
        glowna->Render().SaveToFile((startFolder_ / "main-window.bmp").string());
    }

    TColor At(int x, int y) { return PixelToColor(glowna->Render().ScanLine(y)[x]); }
};

TEST_F(WindowRendering, PlacesTheControlsWhereTheLayoutPutsThem)
{
    const TColor face = ColorToRGB(clBtnFace);
    // The separator lines: a highlight above a shadow, five pixels high, from their left to their right.
    for (TPanel* line : {glowna->Panel1, glowna->Panel2, glowna->Panel3, glowna->Panel4}) {
        const TRect r = line->BoundsRect();
        EXPECT_EQ(At(r.Right - 5, r.Top), ColorToRGB(clBtnHighlight)) << line->Name;
        EXPECT_EQ(At(r.Right - 5, r.Bottom - 1), ColorToRGB(clBtnShadow)) << line->Name;
        EXPECT_EQ(At(r.Right - 5, r.Top - 1), face) << line->Name;
        EXPECT_EQ(At(r.Right, r.Top + 2), face) << line->Name;
    }
    // The grid: its sunken border at (6, 6), its white client beyond, and its scroll bar at the right.
    EXPECT_NE(At(6, 6), face);
    EXPECT_EQ(At(40, 40), clWhite);
    EXPECT_EQ(At(5, 40), face);
    EXPECT_EQ(At(96, 10), face) << "the scroll bar's up arrow";
    // The panel of options is white inside its bevel; the progress bar shows blocks in the highlight colour.
    EXPECT_EQ(At(50, 430), clWhite);
    bool block = false;
    for (int x = 8; x < 40; ++x)
        block = block || At(x, 202) == ColorToRGB(clHighlight);
    EXPECT_TRUE(block);
}

}  // namespace
