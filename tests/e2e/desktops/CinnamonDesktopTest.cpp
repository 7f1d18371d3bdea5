#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/desktops/CinnamonSession.h"
#include "tests/e2e/desktops/RealDesktop.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

namespace {

// The middle of the screen, clear of the panel along the bottom.
constexpr ScreenRegion Middle = {320, 40, 1240, 700};

class OnCinnamon : public RealDesktop, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        RealDesktop::SetUp();
        currentDesktop_ = "X-Cinnamon";
    }
};

// The way of showing a picture that the user has chosen before, as Cinnamon's settings name it; empty for the
// settings as a new user has them.
TEST_P(OnCinnamon, ShowsEachNewWallpaperTheSecondChangeIncluded)
{
    StartDesktop(CinnamonSession(folder_));
    const auto drawn = [&] {
        return OutputInSession(CinnamonBackgroundDrawn).find(CinnamonBackgroundDrawnText) != std::string::npos;
    };
    ASSERT_TRUE(WaitFor(drawn, 90)) << "Cinnamon's background did not come up";
    if (!GetParam().empty())
        OutputInSession({"gsettings", "set", "org.cinnamon.desktop.background", "picture-options", GetParam()});

    for (const char* sample : {"sunset-hills.jpg", "night-sky.jpg"}) {
        const auto wallpaper = ChangeWallpaperTo(sample);
        EXPECT_TRUE(ShowsOnScreen(*wallpaper, Middle)) << "after the change to " << sample;
    }
}

// "none" is a plain colour without a picture, whatever picture the settings name.
INSTANTIATE_TEST_SUITE_P(Settings, OnCinnamon, testing::Values("", "none"),
                         [](const testing::TestParamInfo<std::string>& options) {
                             return options.param.empty() ? std::string("NewUser") : "Chosen_" + options.param;
                         });

}  // namespace
