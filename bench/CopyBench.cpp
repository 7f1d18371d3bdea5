/*
 * Measures, for two screen sizes, how long composing a wallpaper takes and then how long writing
 * its PNG copy takes. CopyRows sets up the data folder and puts the current folder back; CopyRow
 * installs a headless screen, composes, and copies the bitmap that composing left behind.
 */
#include "bench/CopyBench.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTable.h"
#include "bench/Stopwatch.h"
#include "compose/Wallpaper.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/desktop/WallpaperCopies.h"
#include "platform/vcl/controls/Application.h"

namespace {

namespace fs = std::filesystem;

BenchRow CopyRow(const std::string& picture, int width, int height, int runs)
{
    auto headless = std::make_unique<backend::HeadlessBackend>();
    // The size has to be set before the move, which leaves this pointer null.
    headless->SetScreen({width, height});
    Application->SetBackend(std::move(headless));
    // From here the picture goes by its bare name, and tapeta.bmp is looked for in this folder
    // too.
    fs::current_path(fs::path(picture).parent_path());
    const std::string name = fs::path(picture).filename().string();
    // Stretched, without the calendar: the cheapest composing, so that the ratio is the strictest; timed until its
    // file is in place.
    const double composeMs = MedianMs(runs, [&] {
        ComposeWallpaper(name, true, [](TBitmap&, const TRect&) {});
        FinishSavingWallpaper();
    });

    // Loaded once, outside the timing, so the copy's figure holds no reading of the bitmap.
    TBitmap wallpaper;
    wallpaper.LoadFromFile("tapeta.bmp");
    const double copyMs = MedianMs(runs, [&] { RemoveCopiesExcept(WriteFreshCopy(wallpaper)); });
    return BenchRow::Compared("the desktop's PNG copy of a " + std::to_string(width) + " x " + std::to_string(height) +
                                  " wallpaper (WriteFreshCopy)",
                              copyMs, "composing it, headless, from a 24 MP 4:2:0 picture, stretched", composeMs, 0.5);
}

}  // namespace

std::vector<BenchRow> CopyRows(const fs::path& work, const std::string& picture, int runs)
{
    std::fprintf(stderr, "the desktop's copy...\n");
    const fs::path data = work / "data";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const fs::path start = fs::current_path();
    std::vector<BenchRow> rows;
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{3840, 2160}})
        rows.push_back(CopyRow(picture, width, height, runs));
    // Goes back first, so that a relative `work` again names the folder to be removed.
    fs::current_path(start);
    fs::remove_all(data);
    unsetenv("XDG_DATA_HOME");
    return rows;
}
