#include "bench/LargeFolder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/pulvane_c.h"
#include "bench/BenchPictures.h"
#include "bench/Stopwatch.h"
#include "catalogue/Catalogue.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/vcl/controls/Application.h"

namespace {

namespace fs = std::filesystem;

constexpr int LargeFolderPictures = 1000;

// Builds the catalogue of the folder, which is made the current folder, with the cache folder given (empty:
// none), and checks that every picture is in it.
void BuildCatalogue(const fs::path& folder, const fs::path& cache)
{
    fs::current_path(folder);
    TPictureList pictures;
    LoadPictures(folder.string(), pictures, {.CacheFolder = cache.string(), .Progress = {}});
    if (pictures.size() != LargeFolderPictures)
        throw std::runtime_error("the catalogue of the large folder missed pictures");
}

// A headless window that notes when it is opened and then asks to close, so that the start ends there.
class OpeningWatch : public backend::HeadlessBackend {
public:
    OpeningWatch() { PushEvent({.Kind = backend::Event::Type::Quit}); }

    void OpenWindow(const std::string& title, int width, int height, backend::Frame icon) override
    {
        Opened = std::chrono::steady_clock::now();
        HeadlessBackend::OpenWindow(title, width, height, icon);
    }

    std::chrono::steady_clock::time_point Opened;
};

// The program's start over the folder as its own, the user's cache being `cache`: from making the main window
// to the moment its window is opened. The window's start runs as the program's, but on this folder.
double MsToWindow(const fs::path& folder, const fs::path& cache)
{
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    auto watch = std::make_unique<OpeningWatch>();
    const OpeningWatch& opened = *watch;
    const auto start = std::chrono::steady_clock::now();
    Application->SetBackend(std::move(watch));
    Application->CreateForm(glowna);
    fs::current_path(folder);
    glowna->OnShow = [folder](TObject*) { glowna->LoadPictures(folder.string()); };
    Application->Run();
    const double ms = std::chrono::duration<double, std::milli>(opened.Opened - start).count();
    Application->SetBackend(nullptr);
    return ms;
}

// The median of runs + 1 starts, the first one left out as MedianMs leaves it, each prepared untimed.
double MedianMsToWindow(int runs, const fs::path& folder, const fs::path& cache, const std::function<void()>& prepare)
{
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        prepare();
        times.push_back(MsToWindow(folder, cache));
    }
    times.erase(times.begin());
    return Median(times);
}

}  // namespace

fs::path LargeFolder(const fs::path& work)
{
    const fs::path folder = work / "folder-large";
    const fs::path pictures = work / "pictures-large";
    static const PictureKind Kinds[] = {PictureKind::Baseline420, PictureKind::Baseline444, PictureKind::Progressive420,
                                        PictureKind::Grey};
    fs::create_directories(folder);
    for (int i = 0; i < LargeFolderPictures; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "zdjecie%04d.jpg", i);
        if (fs::exists(folder / name))
            continue;
        // Every picture its own size, so that no two are alike; about a megapixel each.
        const int width = 800 + 2 * (i / 4);
        const std::string picture = BenchPicture(pictures, {Kinds[i % 4], width, width * 3 / 4});
        fs::create_hard_link(picture, folder / name);
    }
    return folder;
}

std::vector<BenchRow> LargeFolderRows(const fs::path& work, int runs)
{
    const fs::path folder = LargeFolder(work);
    const fs::path cache = work / "cache-large";
    const auto fresh = [&] { fs::remove_all(cache); };
    const std::string what = "catalogue of 1000 distinct pictures of four kinds, about 1 MP each";

    const double without = MedianMs(runs, [&] { BuildCatalogue(folder, ""); });
    const double first = MedianMs(
        runs, [&] { BuildCatalogue(folder, cache); }, fresh);
    const double second = MedianMs(runs, [&] { BuildCatalogue(folder, cache); });
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().string());
    const double djpeg = MedianMs(runs, [&] {
        for (const std::string& file : files)
            RunProgramOrThrow({"djpeg", "-ppm", "-outfile", "/dev/null", file});
    });
    const fs::path empty = work / "folder-empty";
    fs::create_directories(empty);
    const double windowEmpty = MedianMsToWindow(runs, empty, cache, [] {});
    const double windowLarge = MedianMsToWindow(runs, folder, cache, fresh);

    return {
        BenchRow::Compared(what + ", second start", second, "the same, first start", first, 0.01),
        BenchRow::Compared(what + ", first start", first, "the same without the cache", without, 1.05),
        BenchRow::Compared(what + ", first start", first, "djpeg -ppm of the same files, one after another", djpeg,
                           0.35),
        BenchRow::Compared("start to the window opened (headless), 1000 pictures, first start", windowLarge,
                           "the same with an empty folder", windowEmpty, 1.5),
    };
}
