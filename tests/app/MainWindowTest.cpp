/*
 * Checks the main window without a real screen, through the global glowna that the fixture's
 * constructor has already created. Until a test shows the window, its controls stand as designed
 * and its catalogue is empty; showing it fills the catalogue and starts the countdown, so the
 * design checks come before any Show. Clicks go through the window's dispatcher and are judged by
 * the timer and the bar. A separate parameterised test covers FolderOfPath, the function that the
 * program's folder is compared against.
 */
#include "app/pulvane_c.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ProgramFolder.h"
#include "platform/vcl/graphics/TextRenderer.h"
#include "platform/win/ModuleFileName.h"
#include "tests/CaseName.h"
#include "tests/support/HeadlessMainWindow.h"
#include "tests/support/JpegFixture.h"

namespace {

namespace fs = std::filesystem;

class MainWindow : public HeadlessMainWindow {
protected:
    MainWindow() { CreateWindow(); }

    // Hides the base's version that takes the bytes as well. The pictures share one size because
    // these tests look only at their names and number.
    void AddPicture(const std::string& name)
    {
        HeadlessMainWindow::AddPicture(name, MakeJpeg({.Width = 320, .Height = 240}));
    }
};

TEST_F(MainWindow, StartsWithEveryControlInItsDesignState)
{
    EXPECT_EQ(glowna->Caption(), "Pulvane 1.1");
    EXPECT_EQ(glowna->ClientWidth(), 115);
    EXPECT_EQ(glowna->ClientHeight(), 216);
    EXPECT_EQ(glowna->Cursor(), crHandPoint);
    EXPECT_EQ(glowna->Icon()->Width(), 32);
    EXPECT_EQ(glowna->SecondsLeft, 0);
    // Before the first showing the catalogue already exists but is empty. The check is fatal
    // because the next line goes through the pointer.
    ASSERT_NE(glowna->Pictures, nullptr);
    EXPECT_TRUE(glowna->Pictures->empty());
    EXPECT_FALSE(glowna->zamykacz->Enabled());
    EXPECT_EQ(glowna->zamykacz->Interval(), 1000u);
    EXPECT_TRUE(glowna->RBPolPG->Checked());
    EXPECT_TRUE(glowna->RBmaly->Checked());
    for (TCheckBox* box : {glowna->CBrun, glowna->CBSkala, glowna->CBKalendarz, glowna->CBImieniny})
        EXPECT_FALSE(box->Checked()) << box->Name;
    for (TRadioButton* radio : {glowna->RBPolLG, glowna->RBPolSR, glowna->RBPolPD, glowna->RBPolLD, glowna->RBDuzy})
        EXPECT_FALSE(radio->Checked()) << radio->Name;
    EXPECT_EQ(glowna->Bwiecej->Tag, 300);
    // The glyph is empty in the design and has 9 by 6 pixels once the window has been shown.
    EXPECT_TRUE(glowna->Bwiecej->Glyph()->Empty());
    EXPECT_EQ(glowna->BZapisz->Glyph()->Width(), 16);
    EXPECT_EQ(glowna->PBpoz->Max(), 3);
    EXPECT_EQ(glowna->PBpoz->Position(), 3);
    // Left, top, right and bottom: the grid is 100 wide and 184 high within the 115 by 216 client
    // area, leaving 26 rows below it.
    EXPECT_EQ(glowna->obrazki->BoundsRect(), Rect(6, 6, 106, 190));
    EXPECT_EQ(glowna->RBPolLD->Parent(), glowna->GBPolozenie);
    EXPECT_EQ(glowna->GBPolozenie->Parent(), glowna->Ppolozenie);
    EXPECT_EQ(glowna->Ppolozenie->Color(), clHighlightText);
    EXPECT_EQ(glowna->RBPolPG->Hint, "Prawy górny róg ekranu");
    EXPECT_EQ(glowna->GBPolozenie->Hint, "Ustal położenie kalendarza na pulpicie");
    EXPECT_EQ(glowna->Label2->Cursor(), crHandPoint);
    EXPECT_EQ(glowna->Label2->Font().Color, clBlue);
}

// Every caption that is meant to be read fits its control; the corner buttons of the calendar's place show
// none.
TEST_F(MainWindow, EveryCaptionFitsItsControl)
{
    constexpr int captionBesideBox = 17;  // a check box's or radio button's caption starts after the box
    const struct {
        const TControl* Control;
        int CaptionLeft;
    } captions[] = {
        {glowna->Label2, 0},
        {glowna->CBrun, captionBesideBox},
        {glowna->CBSkala, captionBesideBox},
        {glowna->CBKalendarz, captionBesideBox},
        {glowna->CBImieniny, captionBesideBox},
        {glowna->RBmaly, captionBesideBox},
        {glowna->RBDuzy, captionBesideBox},
    };
    for (const auto& caption : captions) {
        const TControl& control = *caption.Control;
        // The text is measured in the control's own font. A check box 100 wide, for example, has
        // 100 - 17 = 83 pixels left for its caption.
        EXPECT_LE(caption.CaptionLeft + MeasureText(control.Font(), control.Caption()).Width, control.Width())
            << control.Caption();
    }
}

TEST_F(MainWindow, ShowingBuildsTheCatalogueOfTheProgramsFolderAndStartsTheCountdown)
{
    glowna->Show();
    EXPECT_EQ(glowna->SecondsLeft, 3);
    EXPECT_EQ(glowna->PBpoz->Position(), 3);
    EXPECT_TRUE(glowna->zamykacz->Enabled());
    // Showing replaces the design's hand cursor on the window with the default one, while the
    // label keeps its hand.
    EXPECT_EQ(glowna->Cursor(), crDefault);
    EXPECT_EQ(glowna->obrazki->Cursor(), crDefault);
    EXPECT_EQ(glowna->Label2->Cursor(), crHandPoint);
    EXPECT_EQ(glowna->Bwiecej->Glyph()->Width(), 9);
    EXPECT_EQ(glowna->Bwiecej->Glyph()->Height(), 6);
    // The working folder belongs to the whole process, so a relative file name used after showing
    // is looked up beside the program.
    EXPECT_EQ(fs::current_path(), ProgramFolder());
    EXPECT_EQ(fs::path(FolderOfPath(ModuleFileName())), ProgramFolder());
    ASSERT_NE(glowna->Pictures, nullptr);
    EXPECT_TRUE(glowna->Pictures->empty());
    // The row count is 1 both for no picture and for one, so it can't stand in for the size of the
    // catalogue.
    EXPECT_EQ(glowna->obrazki->RowCount(), 1) << "an empty catalogue keeps one empty row";

    // A second window over a folder with pictures has a row for each.
    AddPicture("one.jpg");
    AddPicture("two.jpg");
    AddPicture("three.jpg");
    ShowWindow();
    EXPECT_EQ(glowna->Pictures->size(), 3u);
    EXPECT_EQ(glowna->obrazki->RowCount(), 3);
    // Adding order and alphabetical order both put "one.jpg" first, so this doesn't settle how the
    // other two are ordered.
    EXPECT_EQ(glowna->Pictures->at(0)->GetPictureFile(), "one.jpg");
}

TEST_F(MainWindow, AClickOnTheWindowOrTheGridStopsTheCountdownButOneOnTheBarDoesNot)
{
    glowna->Show();
    TInputDispatcher& input = glowna->Dispatcher();
    // The grid ends at 190, so a point at height 200 is below it. This click has to come first:
    // the one on the grid stops the timer and hides the bar, and nothing would be left to check.
    input.MouseDown(mbLeft, 1, 20, 200);  // on the bar
    input.MouseUp(mbLeft, 20, 200);
    EXPECT_TRUE(glowna->zamykacz->Enabled());
    EXPECT_TRUE(glowna->PBpoz->Visible());
    // The point (50, 50) lies inside the grid's rectangle from (6, 6) to (106, 190).
    input.MouseDown(mbLeft, 1, 50, 50);  // on the grid
    input.MouseUp(mbLeft, 50, 50);
    EXPECT_FALSE(glowna->zamykacz->Enabled());
    EXPECT_FALSE(glowna->PBpoz->Visible());
}

// Folder is what must remain of Path once the last slash and the name after it are gone. The root
// is the exception: "/pulvane" keeps its slash, since cutting there would leave an empty text.
struct FolderCase {
    const char* Name;
    const char* Path;
    const char* Folder;
};

class ProgramFolderOf : public testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolderOf, CutsThePathAtItsLastSeparator) { EXPECT_EQ(FolderOfPath(GetParam().Path), GetParam().Folder); }

INSTANTIATE_TEST_SUITE_P(Paths, ProgramFolderOf,
                         testing::Values(FolderCase{"root", "/pulvane", "/"},
                                         FolderCase{"nested", "/home/ala/obrazy/pulvane", "/home/ala/obrazy"},
                                         FolderCase{"spaces", "/home/ala/moje obrazy/pulvane",
                                                    "/home/ala/moje obrazy"}),
                         CaseName());

}  // namespace
