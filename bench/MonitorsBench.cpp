/*
 * Times composing for one monitor and then for two, through the same lambda, so that the ratio
 * shows what the second one adds. The data folder and the current folder are changed for the
 * measurement and dealt with again before the row is returned.
 */
#include "bench/MonitorsBench.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/Stopwatch.h"
#include "compose/Wallpaper.h"

namespace fs = std::filesystem;

BenchRow MonitorsRow(const fs::path& work, const std::string& picture, int runs)
{
    std::fprintf(stderr, "two monitors...\n");
    const fs::path data = work / "data";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const fs::path start = fs::current_path();
    fs::current_path(fs::path(picture).parent_path());
    const std::string name = fs::path(picture).filename().string();
    const Monitor primary{"PRIMARY", {0, 0, 3840, 2160}, true, {0, 0, 3840, 2160}};
    const Monitor portrait{"PORTRAIT", {3840, 0, 1080, 1920}, false, {0, 0, 1080, 1920}};
    const auto compose = [&](const std::vector<Monitor>& monitors) {
        return MedianMs(runs, [&] {
            ComposeWallpaperOn(monitors, name, true, [](TBitmap&, const TRect&) {}, {{name}, false});
            // Inside the timing, so that the saving counts as well.
            FinishSavingWallpaper();
        });
    };
    const double aloneMs = compose({primary});
    const double bothMs = compose({primary, portrait});
    fs::current_path(start);
    fs::remove_all(data);
    unsetenv("XDG_DATA_HOME");
    // The portrait monitor adds a quarter to the primary's pixels, 2,073,600 to 8,294,400; the
    // goal allows 30% more time.
    return BenchRow::Compared(
        "the wallpapers of a 3840 x 2160 primary and a 1080 x 1920 monitor beside it, headless, from a 24 MP 4:2:0 "
        "picture, stretched (ComposeWallpaper)",
        bothMs, "the 3840 x 2160 primary's alone", aloneMs, 1.3);
}
