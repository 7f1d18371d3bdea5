/*
 * Fills an emptied folder with numbered hard links that take turns among four source pictures of
 * one size. The PNG and WebP are converted from the baseline JPEG, so these three start from the
 * same image.
 */
#include "bench/FourKindsFolder.h"

#include <array>
#include <cstdio>
#include <string>

#include "bench/BenchPictures.h"

namespace fs = std::filesystem;

fs::path FourKindsFolder(const fs::path& work, int width, int height, int count)
{
    const std::string pictures = (work / "pictures").string();
    const std::string baseline = BenchPicture(pictures, {PictureKind::Baseline420, width, height});
    const std::array<std::string, 4> sources = {
        baseline, BenchPicture(pictures, {PictureKind::Progressive420, width, height}),
        ConvertedBenchPicture(baseline, ".png"), ConvertedBenchPicture(baseline, ".webp")};
    const fs::path folder = work / ("folder-four-kinds-" + std::to_string(width) + "x" + std::to_string(height) + "-" +
                                    std::to_string(count));
    // Names left from an earlier call would make create_hard_link throw.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        // Picture 0 is baseline, 1 progressive, 2 PNG, 3 WebP, and 4 is baseline again.
        const fs::path source(sources[static_cast<std::size_t>(i) % sources.size()]);
        char name[32];
        std::snprintf(name, sizeof name, "obraz%04d", i);
        fs::create_hard_link(source, folder / (name + source.extension().string()));
    }
    return folder;
}
