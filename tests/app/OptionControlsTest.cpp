/*
 * Checks how the option controls of the main window become calendar options, and that drawing the
 * calendar obeys them. CalendarOptionsOf reads the controls afresh at each call, so a test changes
 * a control and simply asks again. DrawCalendar takes the same window and paints on a bitmap,
 * which the second test searches for changed pixels.
 */
#include "app/OptionControls.h"

#include <gtest/gtest.h>

#include "platform/backend/HeadlessBackend.h"
#include "platform/vcl/controls/Application.h"
#include "platform/vcl/graphics/Canvas.h"
#include "tests/support/TemporaryStore.h"

namespace {

// The main window on the headless backend, with its options as the design leaves them.
class OptionControls : public testing::Test {
protected:
    // A member is constructed before the constructor's body runs and destroyed after the
    // destructor's body, so the store is there before the window is created and outlasts the
    // backend.
    TemporaryStore store_;

    OptionControls()
    {
        // The backend is set first, so that the form is created on it and not on a real display.
        Application->SetBackend(std::make_unique<backend::HeadlessBackend>());
        Application->CreateForm(glowna);
    }
    ~OptionControls() override { Application->SetBackend(nullptr); }
};

TEST_F(OptionControls, TheCalendarTakesItsOptionsFromTheControlsAsTheyStand)
{
    const CalendarOptions design = CalendarOptionsOf(*glowna);
    EXPECT_FALSE(design.ShowCalendar);
    EXPECT_FALSE(design.ShowNameDays);
    EXPECT_EQ(design.Place, CalendarPlace::TopRight);
    EXPECT_EQ(design.Size, CalendarSize::Small);

    const struct {
        TRadioButton* Button;
        CalendarPlace Place;
    } places[] = {{glowna->RBPolLG, CalendarPlace::TopLeft},
                  {glowna->RBPolPG, CalendarPlace::TopRight},
                  {glowna->RBPolSR, CalendarPlace::Centre},
                  {glowna->RBPolPD, CalendarPlace::BottomRight},
                  {glowna->RBPolLD, CalendarPlace::BottomLeft}};
    // Checking a radio button unchecks the others of its group, so no case has to undo the one
    // before.
    for (const auto& c : places) {
        SCOPED_TRACE(c.Button->Name);
        c.Button->SetChecked(true);
        EXPECT_EQ(CalendarOptionsOf(*glowna).Place, c.Place);
    }

    glowna->CBKalendarz->SetChecked(true);
    glowna->CBImieniny->SetChecked(true);
    glowna->RBDuzy->SetChecked(true);
    const CalendarOptions chosen = CalendarOptionsOf(*glowna);
    EXPECT_TRUE(chosen.ShowCalendar);
    EXPECT_TRUE(chosen.ShowNameDays);
    EXPECT_EQ(chosen.Size, CalendarSize::Big);
    glowna->RBmaly->SetChecked(true);
    EXPECT_EQ(CalendarOptionsOf(*glowna).Size, CalendarSize::Small);
}

TEST_F(OptionControls, TheCalendarDrawnWithTheWindowFollowsItsBoxAndItsPlace)
{
    // Tells whether any pixel of the area differs from black. The right and bottom edges are not
    // part of it, so neighbouring areas share no pixel.
    const auto drawnAt = [](const TBitmap& bitmap, const TRect& area) {
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                if (bitmap.ScanLine(y)[x] != ColorToPixel(clBlack))
                    return true;
        return false;
    };
    TBitmap wallpaper;
    wallpaper.SetSize(800, 600);
    // A wholly black ground makes anything drawn in another colour stand out.
    wallpaper.Canvas()->Brush.Color = clBlack;
    wallpaper.Canvas()->FillRect(Rect(0, 0, 800, 600));
    glowna->RBPolLD->SetChecked(true);
    // A place is chosen, yet nothing may be drawn: the place alone doesn't turn the calendar on.
    DrawCalendar(glowna, &wallpaper);
    EXPECT_FALSE(drawnAt(wallpaper, Rect(0, 0, 800, 600))) << "the calendar box is off";

    glowna->CBKalendarz->SetChecked(true);
    DrawCalendar(glowna, &wallpaper);
    // On 800 by 600 pixels something must appear in the lower left quarter, while the top 200 rows
    // and the right half stay black.
    EXPECT_TRUE(drawnAt(wallpaper, Rect(0, 300, 400, 600))) << "bottom left";
    EXPECT_FALSE(drawnAt(wallpaper, Rect(0, 0, 800, 200)));
    EXPECT_FALSE(drawnAt(wallpaper, Rect(400, 0, 800, 600)));
}

}  // namespace
