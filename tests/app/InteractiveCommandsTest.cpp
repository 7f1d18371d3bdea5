/*
 * Drives the main window by sending presses and releases to its input dispatcher at the controls'
 * own places, so that hit testing and enabling count as they do for a user. Each test shows or
 * creates the window, clicks, and then reads the controls, the folder or a record left by a tool.
 * The window is reached through the global `glowna`, so the clicks go to the form made last.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/pulvane_c.h"
#include "tests/support/HeadlessMainWindow.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/RecordingTool.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

// The shown main window, worked with the mouse through the input dispatcher as a user works it.
class InteractiveCommands : public HeadlessMainWindow {
protected:
    // The screen has the 4:3 shape of the 16 x 12 test pictures, four times as large each way, so
    // that a stretched picture can cover all of it.
    InteractiveCommands() { Headless().SetScreen({64, 48}); }

    // A press and a release in the middle of the control; a double click when `clicks` is 2.
    static void Click(const TControl* control, int clicks = 1)
    {
        // The dispatcher takes form coordinates, so the control's place in the form is added to
        // half its size.
        const TPoint origin = control->FormOrigin();
        const int x = origin.X + control->Width() / 2;
        const int y = origin.Y + control->Height() / 2;
        TInputDispatcher& input = glowna->Dispatcher();
        // A double click arrives as a whole single click first, and only the second press carries
        // the count 2.
        if (clicks == 2) {
            input.MouseDown(mbLeft, 1, x, y);
            input.MouseUp(mbLeft, x, y);
        }
        input.MouseDown(mbLeft, clicks, x, y);
        input.MouseUp(mbLeft, x, y);
    }
};

TEST_F(InteractiveCommands, TheMoreButtonOpensAndClosesThePanelAndStopsTheCountdown)
{
    ShowWindow();
    const int closedHeight = glowna->Height();
    // Copies the pixels, so that the later comparisons do not read a bitmap that a click has
    // changed meanwhile.
    const auto glyph = [] {
        const TBitmap& bitmap = *glowna->Bwiecej->Glyph();
        return std::vector<TPixel>(bitmap.ScanLine(0), bitmap.ScanLine(0) + bitmap.Width() * bitmap.Height());
    };
    const std::vector<TPixel> down = glyph();
    EXPECT_TRUE(glowna->zamykacz->Enabled());
    Click(glowna->Bwiecej);
    EXPECT_FALSE(glowna->zamykacz->Enabled()) << "a click during the countdown stops it";
    EXPECT_FALSE(glowna->PBpoz->Visible());
    EXPECT_EQ(glowna->ClientHeight(), 516);
    EXPECT_EQ(glowna->Height(), closedHeight + 300);
    // The tag changes its sign with each click and has the size of the step: 216 + 300 = 516 when
    // opening, and 516 - 300 = 216 when closing.
    EXPECT_EQ(glowna->Bwiecej->Tag, -300);
    EXPECT_NE(glyph(), down);

    Click(glowna->Bwiecej);
    EXPECT_EQ(glowna->ClientHeight(), 216);
    EXPECT_EQ(glowna->Height(), closedHeight);
    EXPECT_EQ(glowna->Bwiecej->Tag, 300);
    EXPECT_EQ(glyph(), down);
    // Closing the panel does not start the countdown again.
    EXPECT_FALSE(glowna->zamykacz->Enabled());
    EXPECT_EQ(glowna->Bwiecej->Hint, "Pokaż ustawienia");
}

TEST_F(InteractiveCommands, TheCalendarBoxEnablesThePanelOfItsSubOptions)
{
    ShowWindow();
    Click(glowna->Bwiecej);
    const struct {
        bool Checked;
        bool PanelEnabled;
        TColor PanelColour;
    } presses[] = {{true, true, clBtnFace}, {false, false, clHighlightText}};
    // Both passes click the same box, so the rows are successive states and their order matters:
    // the first click checks it, the second clears it.
    for (const auto& press : presses) {
        Click(glowna->CBKalendarz);
        EXPECT_EQ(glowna->CBKalendarz->Checked(), press.Checked);
        EXPECT_EQ(glowna->Ppolozenie->Enabled(), press.PanelEnabled);
        EXPECT_EQ(glowna->Ppolozenie->Color(), press.PanelColour);
    }
    // While the panel is disabled its buttons keep their states.
    Click(glowna->RBPolLD);
    // The loop ends with the panel disabled, so the click on the other button must leave the
    // design's choice in place.
    EXPECT_TRUE(glowna->RBPolPG->Checked());
}

TEST_F(InteractiveCommands, ADoubleClickOnTheEmptyRowComposesNothingAndRestoresTheGrid)
{
    ShowWindow();
    Click(glowna->obrazki, 2);
    EXPECT_FALSE(fs::exists(Wallpaper()));
    EXPECT_TRUE(glowna->obrazki->Enabled());
    EXPECT_EQ(glowna->obrazki->Cursor(), crDefault);
    EXPECT_EQ(glowna->Cursor(), crDefault);
    EXPECT_TRUE(shown_.Errors().empty());
}

// A failure early in the window's start leaves the catalogue unbuilt: a double click then finds it empty.
TEST_F(InteractiveCommands, ADoubleClickBeforeTheCatalogueIsBuiltDoesNothing)
{
    AddPicture("a.jpg", MakeJpeg({.Width = 16, .Height = 12}));
    // The window is created but not shown, and the catalogue is filled on showing, so the picture
    // in the folder is not in it yet.
    CreateWindow();
    Click(glowna->obrazki, 2);
    EXPECT_FALSE(fs::exists(Wallpaper()));
    EXPECT_TRUE(glowna->obrazki->Enabled());
    EXPECT_TRUE(shown_.Errors().empty());
}

TEST_F(InteractiveCommands, AnOptionChangedWithoutSavingAppliesToTheNextChangeButNotToTheNextStart)
{
    AddPicture("small.jpg", MakeJpeg({.Width = 16, .Height = 12}));
    ShowWindow();
    Click(glowna->Bwiecej);
    Click(glowna->CBSkala);
    ASSERT_TRUE(glowna->CBSkala->Checked());
    Click(glowna->obrazki, 2);
    TBitmap wallpaper;
    wallpaper.LoadFromFile(Wallpaper().string());
    EXPECT_NE(wallpaper.ScanLine(0)[0], ColorToPixel(clBackground)) << "the picture is stretched over the screen";

    // A new window takes its options from the store, where the unsaved change never went.
    ShowWindow();
    EXPECT_FALSE(glowna->CBSkala->Checked());
}

TEST_F(InteractiveCommands, TheLinkOpensTheMakersPageWithTheDesktopsOpener)
{
    const TempFolder tools;
    const std::string record = tools.PathOf("opened");
    // The format puts a bar after each argument, so a record with one bar at its end also proves
    // that one argument was passed.
    WriteRecordingTool(tools.PathOf("xdg-open"), R"('%s|' "$@")", record);
    ScopedEnvironment environment;
    // The tools folder comes first, so its opener is found before one installed on the system.
    environment.Set("PATH", tools.Path() + ":/usr/bin:/bin");
    ShowWindow();
    Click(glowna->Bwiecej);
    Click(glowna->Label2);
    EXPECT_EQ(AwaitRecord(record), "http://" + glowna->Label2->Caption() + "|");
    EXPECT_FALSE(glowna->Label2->Caption().empty());
}

}  // namespace
