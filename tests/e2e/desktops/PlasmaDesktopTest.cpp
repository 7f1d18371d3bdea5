#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/e2e/desktops/RealDesktop.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/WaitFor.h"

namespace {

// The middle of the screen, clear of the panel along the bottom.
constexpr ScreenRegion Middle = {320, 40, 1240, 700};

// How the program reaches the shell: Plasma's own tool where it is installed, else (as on Plasma before
// that tool) a desktop script sent to the shell over D-Bus.
struct PlasmaWay {
    std::string Name;
    bool WithoutTool = false;
};

void PrintTo(const PlasmaWay& way, std::ostream* out) { *out << way.Name; }

// Fills `folder` with links to every program on the PATH but `missing`, so that with the folder alone as
// the PATH that program is not there and everything else is.
void LinkPathWithout(const std::filesystem::path& folder, const std::string& missing)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    std::string_view path = std::getenv("PATH");
    while (!path.empty()) {
        const std::size_t colon = std::min(path.find(':'), path.size());
        std::error_code unreadable;
        for (const auto& entry : fs::directory_iterator(path.substr(0, colon), unreadable))
            if (entry.path().filename() != missing && !fs::exists(folder / entry.path().filename()))
                fs::create_symlink(entry.path(), folder / entry.path().filename());
        path.remove_prefix(std::min(colon + 1, path.size()));
    }
}

// KDE Plasma's shell draws the wallpaper itself, in a window of its own under its desktop's icons; with no
// GPU, Qt Quick draws in software.
class OnPlasma : public RealDesktop, public testing::WithParamInterface<PlasmaWay> {
protected:
    void SetUp() override
    {
        RealDesktop::SetUp();
        currentDesktop_ = "KDE";
    }
};

TEST_P(OnPlasma, ShowsEachNewWallpaperTheSecondChangeIncluded)
{
    StartDesktop({"env", "QT_QUICK_BACKEND=software", "LIBGL_ALWAYS_SOFTWARE=1", "plasmashell"});
    // The shell answers desktop scripts once it has made its desktop, the one that takes a wallpaper.
    const std::vector<std::string> desktops = {"gdbus",
                                               "call",
                                               "--session",
                                               "--dest",
                                               "org.kde.plasmashell",
                                               "--object-path",
                                               "/PlasmaShell",
                                               "--method",
                                               "org.kde.PlasmaShell.evaluateScript",
                                               "print(desktops().length)"};
    ASSERT_TRUE(WaitFor([&] { return OutputInSession(desktops).find("('1',)") != std::string::npos; }, 90))
        << "Plasma's desktop did not come up";

    ScopedEnvironment path;
    if (GetParam().WithoutTool) {
        LinkPathWithout(folder_.PathOf("bin"), "plasma-apply-wallpaperimage");
        path.Set("PATH", folder_.PathOf("bin"));
    }
    for (const char* sample : {"sunset-hills.jpg", "night-sky.jpg"}) {
        const auto wallpaper = ChangeWallpaperTo(sample);
        EXPECT_TRUE(ShowsOnScreen(*wallpaper, Middle)) << "after the change to " << sample;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, OnPlasma,
                         testing::Values(PlasmaWay{"PlasmasOwnTool", false}, PlasmaWay{"DesktopScriptOverDBus", true}),
                         [](const testing::TestParamInfo<PlasmaWay>& way) { return way.param.Name; });

}  // namespace
