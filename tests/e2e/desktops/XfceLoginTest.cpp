// Xfce as a display manager starts it (xfce4-session, which starts xfwm4, xfdesktop and the rest), with the
// program quicker than xfdesktop: its wallpaper must still be the one xfdesktop shows once it is up.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/desktops/RealDesktop.h"
#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"

namespace {

// The middle of the screen, clear of the desktop's icons at the left and of the panels.
constexpr ScreenRegion Middle = {320, 60, 1240, 700};

class XfceLogin : public RealDesktop {
protected:
    void SetUp() override
    {
        RealDesktop::SetUp();
        for (const char* program : {"xfce4-session", "xfwm4", "xfdesktop", "xfconf-query"})
            if (!CanRun(program))
                GTEST_SKIP() << program << " is not installed";
        currentDesktop_ = "XFCE";
    }

    bool DesktopDrawn() const
    {
        return OutputInSession({"xdotool", "search", "--onlyvisible", "--class", "xfdesktop"}).find('\n') !=
               std::string::npos;
    }
};

TEST_F(XfceLogin, TheProgramsWallpaperShowsThoughItRanBeforeXfdesktop)
{
    // The program first, on a fresh profile that xfdesktop has not yet filled with its own defaults.
    const auto first = ChangeWallpaperTo("sunset-hills.jpg");
    ASSERT_FALSE(DesktopDrawn());
    StartDesktop({"xfce4-session"});
    ASSERT_TRUE(WaitFor([&] { return DesktopDrawn(); }, 90)) << "xfdesktop did not come up";
    EXPECT_TRUE(ShowsOnScreen(*first, Middle)) << "after the change made before xfdesktop started";

    // And at the next change, with the whole session running.
    const auto second = ChangeWallpaperTo("night-sky.jpg");
    EXPECT_TRUE(ShowsOnScreen(*second, Middle)) << "after the change made in the running session";
}

}  // namespace
