/*
 * Feeds mouse, wheel and key input to a form's dispatcher and checks which control answers, in
 * what order, and in what state it is left. The fixture lays out the controls so that fixed form
 * coordinates hit known ones, and its handlers append lines to a shared log. Tests compare that
 * log whole, so an extra event fails them as surely as a missing one. Since gtest builds a new
 * fixture for each test, the log starts empty.
 */
#include "platform/vcl/controls/InputDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/controls/Buttons.h"
#include "platform/vcl/controls/ExtCtrls.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/Grids.h"
#include "platform/vcl/controls/StdCtrls.h"

namespace {

// A form with a grid, a check box, a speed button and a panel holding a radio group, each of whose events
// write a line to a log.
class DispatchedForm : public testing::Test {
protected:
    void SetUp() override
    {
        form.SetBounds(0, 0, 200, 300);
        grid->SetParent(&form);
        grid->SetBounds(0, 0, 100, 184);  // three rows of 60 visible
        grid->SetRowCount(10);
        box->SetParent(&form);
        box->SetBounds(110, 0, 80, 17);
        button->SetParent(&form);
        button->SetBounds(110, 30, 20, 20);
        panel->SetParent(&form);
        panel->SetBounds(0, 200, 200, 100);
        for (TRadioButton* radio : {first, second}) {
            radio->SetParent(panel);
            // Bounds are relative to the parent, so with the panel at y 200 the two buttons start
            // at y 210 and 240 on the form; the tests click them at (15, 215) and (15, 245).
            radio->SetBounds(10, radio == first ? 10 : 40, 50, 17);
        }
        other->SetParent(&form);
        other->SetBounds(110, 60, 50, 17);

        form.OnClick = Logger("form click");
        grid->OnClick = Logger("grid click");
        grid->OnDblClick = Logger("grid dblclick");
        // The row is read while the handler runs, so the line tells whether the grid had already
        // moved its selection when it reported the press.
        grid->OnMouseDown = [this](TObject*, TMouseButton, TShiftState shift, int, int) {
            log.push_back(std::string(shift & ssDouble ? "grid down double" : "grid down") + " row " +
                          std::to_string(grid->Row()));
        };
        box->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            log.push_back(std::string("box down ") + (box->Checked() ? "checked" : "unchecked"));
        };
        box->OnClick = [this](TObject*) {
            log.push_back(std::string("box click ") + (box->Checked() ? "checked" : "unchecked"));
        };
        button->OnClick = Logger("button click");
        panel->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("panel down"); };
        // Neither second nor other gets a handler, so clicks on them show in Checked() alone.
        first->OnClick = Logger("first click");
    }

    TNotifyEvent Logger(std::string line)
    {
        return [this, line](TObject*) { log.push_back(line); };
    }

    // A count of 2 marks the second press of a double click; the release carries no count.
    void Press(int x, int y, int clicks = 1) { form.Dispatcher().MouseDown(mbLeft, clicks, x, y); }
    void Release(int x, int y) { form.Dispatcher().MouseUp(mbLeft, x, y); }
    void ClickAt(int x, int y, int clicks = 1)
    {
        Press(x, y, clicks);
        Release(x, y);
    }

    // The form is declared first because members are built in this order and each control takes
    // its address as owner.
    TForm form{nullptr};
    TDrawGrid* grid = new TDrawGrid(&form);
    TCheckBox* box = new TCheckBox(&form);
    TSpeedButton* button = new TSpeedButton(&form);
    TPanel* panel = new TPanel(&form);
    TRadioButton* first = new TRadioButton(&form);
    TRadioButton* second = new TRadioButton(&form);
    TRadioButton* other = new TRadioButton(&form);
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(DispatchedForm, ACheckBoxReportsThePressBeforeItToggles)
{
    ClickAt(120, 8);
    EXPECT_EQ(log, (Lines{"box down unchecked", "box click checked"}));
    EXPECT_TRUE(box->Checked());
}

TEST_F(DispatchedForm, ReleasingAwayFromTheControlIsNoClick)
{
    Press(120, 8);
    // A click needs press and release on the same control; here the release lands on the panel, so
    // the box stays unchecked.
    Release(5, 250);
    Press(115, 35);
    form.Dispatcher().MouseMove(190, 290);
    EXPECT_FALSE(button->Pressed()) << "dragged off, the button springs up";
    Release(190, 290);
    EXPECT_EQ(log, (Lines{"box down unchecked"}));
    EXPECT_FALSE(box->Checked());
}

TEST_F(DispatchedForm, ADoubleClickOnTheGridSelectsClicksThenDoubleClicks)
{
    ClickAt(50, 70);
    ClickAt(50, 70, 2);
    // The second press sends its dblclick before its mouse down, and its release adds no further
    // click.
    EXPECT_EQ(log, (Lines{"grid down row 1", "grid click", "grid dblclick", "grid down double row 1"}));
    EXPECT_EQ(grid->Selection(), (TGridRect{0, 1, 0, 1}));
}

TEST_F(DispatchedForm, ButtonsTakeTheSecondPressOfADoubleClickAsAPress)
{
    ClickAt(120, 8);
    ClickAt(120, 8, 2);
    ClickAt(115, 35);
    ClickAt(115, 35, 2);
    EXPECT_EQ(log, (Lines{"box down unchecked", "box click checked", "box down checked", "box click unchecked",
                          "button click", "button click"}));
}

TEST_F(DispatchedForm, TheFormGetsClicksOnItsBackground)
{
    ClickAt(190, 150);
    EXPECT_EQ(log, (Lines{"form click"}));
}

TEST_F(DispatchedForm, ADisabledPanelPassesNoInputToItsChildren)
{
    panel->SetEnabled(false);
    ClickAt(15, 215);   // on the first radio button
    ClickAt(150, 280);  // on the panel itself
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(first->Checked());
    panel->SetEnabled(true);
    ClickAt(15, 215);
    // The panel logs no press of its own here: the input goes to the child under the pointer
    // alone.
    EXPECT_EQ(log, (Lines{"first click"}));
    EXPECT_TRUE(first->Checked());
}

TEST_F(DispatchedForm, RadioButtonsAreExclusiveAmongTheirParentsButtonsOnly)
{
    other->SetChecked(true);
    ClickAt(15, 215);
    ClickAt(15, 245);
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(second->Checked());
    EXPECT_TRUE(other->Checked());
    ClickAt(15, 245);
    EXPECT_EQ(log, (Lines{"first click"})) << "clicking a checked button changes nothing";
}

TEST_F(DispatchedForm, TheScrollBarScrollsWithoutGridEvents)
{
    // The grid sits at the form's origin, so its rectangles serve as form coordinates unchanged.
    const TRect bar = grid->ScrollBarRect();
    ClickAt(bar.Left + 5, bar.Bottom - 5);  // the down arrow
    EXPECT_EQ(grid->TopRow(), 1);
    ClickAt(bar.Left + 5, bar.Top + 5);  // the up arrow
    EXPECT_EQ(grid->TopRow(), 0);
    EXPECT_TRUE(log.empty());

    const TRect thumb = grid->ThumbRect();
    ASSERT_GT(thumb.Height(), 0);
    Press(thumb.Left + 5, thumb.Top + 2);
    form.Dispatcher().MouseMove(thumb.Left + 5, bar.Bottom);  // dragged past the end of the track
    Release(thumb.Left + 5, bar.Bottom);
    // Ten rows with three showing leave 10 - 3 = 7 as the highest top row, however far the thumb
    // is dragged.
    EXPECT_EQ(grid->TopRow(), 7) << "the last three rows show";
    EXPECT_EQ(grid->ThumbRect().Bottom, bar.Bottom - 16);
}

TEST_F(DispatchedForm, WheelAndKeysMoveThroughTheRows)
{
    form.Dispatcher().MouseWheel(-2, 50, 50);
    EXPECT_EQ(grid->TopRow(), 2);
    // Five notches up from row 2 would give -3; the top row stops at 0.
    form.Dispatcher().MouseWheel(5, 50, 50);
    EXPECT_EQ(grid->TopRow(), 0);

    form.Dispatcher().KeyDown(TNavigationKey::Down);
    EXPECT_EQ(grid->Row(), 0) << "keys go to the grid only once it has been pressed";
    ClickAt(50, 130);  // row 2
    for (int i = 0; i < 2; ++i)
        form.Dispatcher().KeyDown(TNavigationKey::Down);
    EXPECT_EQ(grid->Row(), 4);
    // With three rows showing, row 4 fits at the bottom once row 4 - 2 = 2 is on top.
    EXPECT_EQ(grid->TopRow(), 2) << "the selected row is scrolled into view";
    form.Dispatcher().KeyDown(TNavigationKey::End);
    EXPECT_EQ(grid->Row(), 9);
    form.Dispatcher().KeyDown(TNavigationKey::Down);
    EXPECT_EQ(grid->Row(), 9);
}

TEST_F(DispatchedForm, APressBelowTheLastRowSelectsNothing)
{
    grid->SetRowCount(1);
    // The only row is 60 pixels high, so y 100 falls in the empty space under it.
    ClickAt(50, 100);
    EXPECT_EQ(grid->Row(), 0);
    grid->SetRowCount(0);
    EXPECT_EQ(grid->RowCount(), 1) << "a grid keeps at least one row";
}

}  // namespace
