#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/desktops/RealDesktop.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

namespace {

// The settings daemon's background plugin, as Cinnamon's session starts it at login.
constexpr char BackgroundPlugin[] = "/etc/xdg/autostart/cinnamon-settings-daemon-background.desktop";

// The middle of the screen, clear of the panel along the bottom.
constexpr ScreenRegion Middle = {320, 40, 1240, 700};

// Cinnamon's shell shows the root window's background, which the settings daemon's background plugin draws
// from the settings, and only once Cinnamon's session manager says the session runs. So the session manager
// itself starts the session, one of the test's own: the shell with software rendering and that plugin. Its
// configuration folder is the home's own, so that none of the machine's other autostart programs start.
class OnCinnamon : public RealDesktop, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        RealDesktop::SetUp();
        currentDesktop_ = "X-Cinnamon";
        const std::string text = "[Cinnamon Session]\n"
                                 "Name=Pulvane's test\n"
                                 "RequiredComponents=cinnamon2d;\n"
                                 "DesktopName=X-Cinnamon\n";
        namespace fs = std::filesystem;
        fs::create_directories(folder_.PathOf("xdg/cinnamon-session/sessions"));
        WriteFileBytes(folder_.PathOf("xdg/cinnamon-session/sessions/pulvane-test.session"),
                       {text.begin(), text.end()});
        fs::create_directories(folder_.PathOf("xdg/autostart"));
        fs::copy_file(BackgroundPlugin, folder_.PathOf("xdg/autostart") / fs::path(BackgroundPlugin).filename());
    }
};

// The way of showing a picture that the user has chosen before, as Cinnamon's settings name it; empty for the
// settings as a new user has them.
TEST_P(OnCinnamon, ShowsEachNewWallpaperTheSecondChangeIncluded)
{
    StartDesktop({"env", "XDG_CONFIG_DIRS=" + folder_.PathOf("xdg"), "cinnamon-session", "--session=pulvane-test"});
    // The plugin names its background in the root window's properties once it has drawn it.
    const auto drawn = [&] {
        return OutputInSession({"xprop", "-root", "_XROOTPMAP_ID"}).find("pixmap id") != std::string::npos;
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
