// Times, in one run, what Pulvane does at login against what decoding alone and the established wallpaper
// tools take on the same pictures and the same screen, and prints the figures with their ratios.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/OptionControls.h"
#include "app/pulvane_c.h"
#include "bench/BenchPictures.h"
#include "bench/BenchTable.h"
#include "bench/ChecksumBench.h"
#include "bench/CopyBench.h"
#include "bench/Cores.h"
#include "bench/FourKindsFolder.h"
#include "bench/LargeFolder.h"
#include "bench/MonitorsBench.h"
#include "bench/Stopwatch.h"
#include "bench/WholeRunMemory.h"
#include "bench/WindowStart.h"
#include "catalogue/Catalogue.h"
#include "compose/Wallpaper.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/pictures/ExifOrientation.h"
#include "platform/vcl/controls/Application.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/RunProgram.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

constexpr int ScreenWidth = 3840;
constexpr int ScreenHeight = 2160;
constexpr int CataloguePictures = 20;
constexpr PictureRecipe Picture12{PictureKind::Baseline420, 4000, 3000};
constexpr PictureRecipe Picture24{PictureKind::Baseline420, 6000, 4000};

struct BenchOptions {
    bool Quick = false;
    // The groups of rows to run (--only), all of them when empty.
    std::vector<std::string> Only;
    fs::path Work = "bench-work";
    // Set in the child process that measures the memory of one catalogue, with the cache folder it keeps
    // thumbnails in (none when empty).
    std::string MemoryFolder;
    std::string MemoryCache;
};

BenchOptions ParseOptions(int argc, char** argv)
{
    BenchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--quick")
            options.Quick = true;
        else if (argument == "--work" && i + 1 < argc)
            options.Work = fs::absolute(argv[++i]);
        else if (argument == "--only" && i + 1 < argc)
            options.Only.push_back(argv[++i]);
        else if (argument == "--catalogue-memory" && i + 1 < argc)
            options.MemoryFolder = argv[++i];
        else if (argument == "--cache" && i + 1 < argc)
            options.MemoryCache = argv[++i];
        else
            throw std::runtime_error("usage: pulvane_bench [--quick] [--work folder] [--only group]...");
    }
    return options;
}

// The cores the benchmark was given.
int AllCores() { return static_cast<int>(AffinityCores().size()); }

// A fresh folder holding `count` names of the same picture file, with its extension: hard links, which take no
// room and share the page cache, as copies of a picture read again would.
fs::path PictureFolder(const fs::path& work, const std::string& picture, int count)
{
    const fs::path source(picture);
    const fs::path folder = work / ("folder-" + source.stem().string() + source.extension().string().substr(1) + "-" +
                                    std::to_string(count));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int i = 1; i <= count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "obraz%02d", i);
        fs::create_hard_link(picture, folder / (name + source.extension().string()));
    }
    return folder;
}

// How a reference tool decodes one file, its output thrown away.
using DecodeCommand = std::function<std::vector<std::string>(const std::string& file)>;

struct ReferenceDecoder {
    std::string What;
    DecodeCommand Command;
};

const ReferenceDecoder Djpeg{"djpeg -ppm of the same files, one after another", [](const std::string& file) {
                                 return std::vector<std::string>{"djpeg", "-ppm", "-outfile", "/dev/null", file};
                             }};
// pngtopam writes to its standard output only; the shell sends it where djpeg and dwebp send theirs.
const ReferenceDecoder Pngtopam{
    "pngtopam of the same files, one after another", [](const std::string& file) {
        return std::vector<std::string>{"sh", "-c", "exec pngtopam \"$0\" > /dev/null", file};
    }};
const ReferenceDecoder Dwebp{"dwebp -pam of the same files, one after another", [](const std::string& file) {
                                 return std::vector<std::string>{"dwebp", "-quiet", "-pam", file, "-o", "/dev/null"};
                             }};

// heif-convert and djxl write a file, chosen by its extension; each the one that costs least beside the
// decode: raw YCbCr (y4m) for heif-convert, raw RGB (PPM) for djxl. The same file each time, in the temporary
// folder.
const ReferenceDecoder HeifConvert{
    "heif-convert to y4m of the same files, one after another", [](const std::string& file) {
        return std::vector<std::string>{"heif-convert", "--quiet", file,
                                        (fs::temp_directory_path() / "pulvane-bench-reference.y4m").string()};
    }};
const ReferenceDecoder Djxl{"djxl to PPM of the same files, one after another", [](const std::string& file) {
                                return std::vector<std::string>{
                                    "djxl", file, (fs::temp_directory_path() / "pulvane-bench-reference.ppm").string()};
                            }};
// rsvg-convert draws at the thumbnail's size, as the catalogue does; it writes its PNG to its standard output,
// which the shell sends where the others send theirs.
const ReferenceDecoder RsvgThumbnail{
    "rsvg-convert -w 80 -h 60 of the same files, one after another", [](const std::string& file) {
        return std::vector<std::string>{"sh", "-c", "exec rsvg-convert -w 80 -h 60 \"$0\" > /dev/null", file};
    }};

// GNOME's dunes: a real SVG wallpaper of 4096 x 4096 with many paths and gradients.
constexpr const char* SvgWallpaper = "/usr/share/backgrounds/gnome/dune-d.svg";

std::vector<std::string> FilesOf(const fs::path& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().string());
    return files;
}

// The program as it runs at login, on a headless backend whose screen has the bench's size, its main window
// made with the options of a full change: stretched, with the calendar and the name days.
void StartPulvane(const fs::path& work)
{
    const fs::path config = work / "config";
    fs::create_directories(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    auto headless = std::make_unique<backend::HeadlessBackend>();
    headless->SetScreen({ScreenWidth, ScreenHeight});
    Application->SetBackend(std::move(headless));
    Application->CreateForm(glowna);
    glowna->CBSkala->SetChecked(true);
    glowna->CBKalendarz->SetChecked(true);
    glowna->CBImieniny->SetChecked(true);
}

void CheckNoErrorShown()
{
    for (const auto& box : dynamic_cast<const backend::HeadlessBackend&>(Application->Backend()).Messages())
        if (box.Kind == backend::MessageKind::Error)
            throw std::runtime_error("Pulvane showed an error: " + box.Text);
}

// The catalogue of the folder, which is the current folder, with the thumbnail cache folder given (none when
// empty).
std::unique_ptr<TPictureList> DecodedCatalogue(const fs::path& folder, const std::string& cache = "")
{
    auto pictures = std::make_unique<TPictureList>();
    LoadPictures(folder.string(), *pictures, {.CacheFolder = cache, .Progress = {}});
    return pictures;
}

// Building the catalogue of the folder without the cache, every thumbnail decoded, against a reference tool
// decoding the same files one after another.
BenchRow CatalogueRow(const fs::path& folder, const std::string& what, int runs,
                      std::optional<double> goal = std::nullopt, const ReferenceDecoder& reference = Djpeg)
{
    fs::current_path(folder);
    const std::vector<std::string> files = FilesOf(folder);
    const double ours = MedianMs(runs, [&] {
        if (DecodedCatalogue(folder)->size() != files.size())
            throw std::runtime_error("the catalogue missed pictures");
    });
    CheckNoErrorShown();
    const double tool = MedianMs(runs, [&] {
        for (const std::string& file : files)
            RunProgramOrThrow(reference.Command(file));
    });
    return BenchRow::Compared("catalogue (LoadPictures, no cache) of " + what, ours, reference.What, tool, goal);
}

// The catalogue of the WebP folder, decoded on every core, against dwebp scaling each file to a thumbnail's
// size, as many at once as the benchmark has cores.
BenchRow ScaledWebpRow(const fs::path& folder, const std::string& what, int runs)
{
    fs::current_path(folder);
    const double ours = MedianMs(runs, [&] { DecodedCatalogue(folder); });
    CheckNoErrorShown();
    std::vector<std::string> command = {"sh", "-c",
                                        "printf '%s\\0' \"$@\" | xargs -0 -n 1 -P " + std::to_string(AllCores()) +
                                            " dwebp -quiet -scale 80 60 -o /dev/null",
                                        "sh"};
    for (const std::string& file : FilesOf(folder))
        command.push_back(file);
    const double tool = MedianMs(runs, [&] { RunProgramOrThrow(command); });
    return BenchRow::Compared("catalogue (LoadPictures, no cache) of " + what, ours,
                              "dwebp -scale 80 60 of the same files, as many at once as there are cores", tool, 1.05);
}

// What reading the EXIF orientation of every file costs the catalogue: the reads alone, one file after another,
// against the whole catalogue of the same files, which makes them on every core among its decodes.
BenchRow OrientationRow(const fs::path& folder, const std::string& what, int runs)
{
    fs::current_path(folder);
    const std::vector<std::string> files = FilesOf(folder);
    const double reads = MedianMs(runs, [&] {
        for (const std::string& file : files)
            ExifOrientation(file);
    });
    const double catalogue = MedianMs(runs, [&] { DecodedCatalogue(folder); });
    return BenchRow::Compared("EXIF orientation reads of " + what + ", one after another", reads,
                              "the catalogue (LoadPictures, no cache) of the same files", catalogue, 0.02);
}

// One automatic change: compose the wallpaper from the picture and set it on the desktop that the
// environment names.
double ChangeMs(const std::string& picture, int runs)
{
    fs::current_path(fs::path(picture).parent_path());
    const std::string name = fs::path(picture).filename().string();
    const double ms = MedianMs(runs, [&] { ApplyWallpaper(glowna->ComposeWallpaper(name)); });
    CheckNoErrorShown();
    return ms;
}

double ProgramMs(const std::vector<std::string>& arguments, int runs)
{
    return MedianMs(runs, [&] { RunProgramOrThrow(arguments); });
}

// Bare X: the desktop setter finds no desktop session and sets the root window of DISPLAY.
void UseBareX(const std::string& display)
{
    for (const char* variable : {"WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "SWAYSOCK",
                                 "HYPRLAND_INSTANCE_SIGNATURE", "DESKTOP_SESSION"})
        unsetenv(variable);
    if (display.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", display.c_str(), 1);
}

void AddChangeRows(std::vector<BenchRow>& rows, const std::string& picture, int runs)
{
    const std::string what = "one change, 24 MP 4:2:0 to 3840 x 2160 with calendar and name days";
    const std::vector<std::string> djpeg = {"djpeg", "-ppm", "-outfile", "/dev/null", picture};
    const double decodeMs = ProgramMs(djpeg, runs);

    UseBareX("");
    rows.push_back(BenchRow::Compared(what + ", headless (no desktop to set)", ChangeMs(picture, runs),
                                      "djpeg -ppm of the picture", decodeMs));

    const VirtualDisplay display(ScreenWidth, ScreenHeight);
    if (display.Name().empty())
        throw std::runtime_error("Xvfb did not start");
    UseBareX(display.Name());
    const double changeMs = ChangeMs(picture, runs);
    const std::string onRoot = what + ", Xvfb root window";
    rows.push_back(BenchRow::Compared(onRoot, changeMs, "feh --bg-fill, same picture and screen",
                                      ProgramMs({"feh", "--no-fehbg", "--bg-fill", picture}, runs), 0.35));
    rows.push_back(BenchRow::Compared(onRoot, changeMs, "xwallpaper --zoom, same picture and screen",
                                      ProgramMs({"xwallpaper", "--zoom", picture}, runs)));
    rows.push_back(BenchRow::Compared(onRoot, changeMs, "djpeg -ppm of the picture", decodeMs, 1.3));
    UseBareX("");
}

// Runs this program again to build one catalogue of the folder in a fresh process, with the cache folder given
// (none when empty), and reads how far its memory rose above the empty program's, in MiB. With `cores`, the
// process runs on that many cores alone (taskset), the first of those the benchmark was given, as on a smaller
// machine.
double CatalogueMemoryMiB(const fs::path& folder, const fs::path& cache, int cores)
{
    // Named by its path: under taskset, /proc/self would be taskset's.
    std::vector<std::string> command = {fs::read_symlink("/proc/self/exe").string(), "--catalogue-memory",
                                        folder.string(), "--cache", cache.string()};
    if (cores > 0)
        command.insert(command.begin(), {"taskset", "-c", FirstCores(cores)});
    const ProgramResult child = RunProgram(command, std::chrono::minutes(30));
    if (child.ExitCode != 0)
        throw std::runtime_error("the memory measurement failed");
    return std::stod(child.Output) / 1024;
}

std::string OnCores(int cores) { return " on " + std::to_string(cores > 0 ? cores : AllCores()) + " cores"; }

BenchRow MemoryRow(const std::string& what, const fs::path& folder, const fs::path& cache = {}, int cores = 0)
{
    return BenchRow::Alone("peak memory above the empty program while building the catalogue of " + what +
                               OnCores(cores),
                           CatalogueMemoryMiB(folder, cache, cores), "MiB", 64);
}

// The catalogue of a folder of 12 MP pictures of four kinds, cold (no cache), on two cores and on all, beside
// the same folder of 1 MP pictures: a decode's memory should depend on the number of workers, not on the size
// of the pictures.
void AddFourKindsMemoryRows(std::vector<BenchRow>& rows, const fs::path& work, int count)
{
    const fs::path large = FourKindsFolder(work, Picture12.Width, Picture12.Height, count);
    const fs::path small = FourKindsFolder(work, 1152, 864, count);
    const std::string what = std::to_string(count) + " pictures of four kinds (4:2:0, progressive, PNG, WebP)";
    for (const int cores : {2, 0})
        rows.push_back(BenchRow::Beside("peak memory above the empty program while building the catalogue of " + what +
                                            ", 12 MP each, no cache," + OnCores(cores),
                                        CatalogueMemoryMiB(large, {}, cores), "MiB", "the same at 1 MP (1152 x 864)",
                                        CatalogueMemoryMiB(small, {}, cores), 64));
}

// In the child: the program with its window made is the empty program; the peak is taken afresh from there.
int MeasureCatalogueMemory(const BenchOptions& options)
{
    StartPulvane(fs::path(options.MemoryFolder).parent_path());
    fs::current_path(options.MemoryFolder);
    const long empty = ResidentKiB();
    if (!ResetPeakResident())
        std::fprintf(stderr, "the peak cannot be reset here; it counts from the start of the program\n");
    const auto pictures = DecodedCatalogue(options.MemoryFolder, options.MemoryCache);
    std::printf("%ld\n", PeakResidentKiB() - empty);
    return pictures->size() == FilesOf(options.MemoryFolder).size() ? 0 : 1;
}

// The stretched wallpaper of the picture drawn at the screen's size (DrawPictureFile), against a reference
// tool given the same picture.
BenchRow WallpaperRow(const std::string& picture, const std::string& what, const ReferenceDecoder& reference, int runs,
                      std::optional<double> goal)
{
    TBitmap wallpaper;
    wallpaper.SetSize(ScreenWidth, ScreenHeight);
    const double ours = MedianMs(runs, [&] {
        if (!DrawPictureFile(&wallpaper, picture, true))
            throw std::runtime_error("Pulvane could not draw " + picture);
    });
    const double tool = ProgramMs(reference.Command(picture), runs);
    return BenchRow::Compared(what + " stretched on 3840 x 2160 (DrawPictureFile)", ours, reference.What, tool, goal);
}

// rsvg-convert drawing the SVG at the screen's size into a PNG file.
const ReferenceDecoder RsvgWallpaper{"rsvg-convert -w 3840 -h 2160 to PNG", [](const std::string& file) {
                                         return std::vector<std::string>{
                                             "rsvg-convert",
                                             "-w",
                                             "3840",
                                             "-h",
                                             "2160",
                                             "-o",
                                             (fs::temp_directory_path() / "pulvane-bench-reference.png").string(),
                                             file};
                                     }};

// In both sizes: the big one draws the largest texts with the widest halo.
void AddCalendarRows(std::vector<BenchRow>& rows, int runs)
{
    TBitmap wallpaper;
    wallpaper.SetSize(ScreenWidth, ScreenHeight);
    for (const auto& [size, name] : {std::pair{glowna->RBmaly, "small"}, std::pair{glowna->RBDuzy, "big"}}) {
        size->SetChecked(true);
        rows.push_back(BenchRow::Alone(std::string("calendar with name days, ") + name +
                                           ", on a 3840 x 2160 bitmap (DrawCalendar)",
                                       MedianMs(runs, [&] { DrawCalendar(glowna, &wallpaper); }), "ms", 5));
    }
}

// What every group of rows is given.
struct BenchRun {
    const BenchOptions& Options;
    int Runs;
    int KindPictures;
    fs::path Pictures;
    std::string Picture12;
    std::string Picture24;
};

void AddCatalogueRows(std::vector<BenchRow>& rows, const BenchRun& run)
{
    const fs::path& work = run.Options.Work;
    const int runs = run.Runs;
    const int kindPictures = run.KindPictures;
    const fs::path folder12 = PictureFolder(work, run.Picture12, CataloguePictures);
    rows.push_back(CatalogueRow(folder12, "twenty 12 MP 4:2:0 pictures", runs, 0.45));
    rows.push_back(OrientationRow(folder12, "twenty 12 MP 4:2:0 pictures", runs));
    for (const auto& [extension, reference] : {std::pair{".png", &Pngtopam}, std::pair{".webp", &Dwebp}}) {
        const std::string picture = ConvertedBenchPicture(run.Picture12, extension);
        rows.push_back(CatalogueRow(PictureFolder(work, picture, kindPictures),
                                    std::to_string(kindPictures) + " 12 MP " + KindName(extension) + " pictures", runs,
                                    1.1, *reference));
    }
    for (const auto& [extension, reference] :
         {std::pair{".heic", &HeifConvert}, std::pair{".avif", &HeifConvert}, std::pair{".jxl", &Djxl}}) {
        std::fprintf(stderr, "making the %s picture (once)...\n", KindName(extension));
        const std::string picture = ConvertedBenchPicture(run.Picture12, extension);
        rows.push_back(CatalogueRow(PictureFolder(work, picture, kindPictures),
                                    std::to_string(kindPictures) + " 12 MP " + KindName(extension) + " pictures", runs,
                                    1.1, *reference));
    }
    // Copied beside the other pictures, whose folders hold hard links.
    const std::string svg = (run.Pictures / fs::path(SvgWallpaper).filename()).string();
    if (!fs::exists(svg))
        fs::copy_file(SvgWallpaper, svg);
    rows.push_back(CatalogueRow(PictureFolder(work, svg, kindPictures),
                                std::to_string(kindPictures) + " SVG wallpapers of GNOME (dune-d.svg)", runs, 1.1,
                                RsvgThumbnail));
    rows.push_back(WallpaperRow(svg, "SVG wallpaper (dune-d.svg)", RsvgWallpaper, runs, 1.1));
    rows.push_back(WallpaperRow(ConvertedBenchPicture(run.Picture12, ".webp"), "12 MP WebP wallpaper",
                                {"dwebp -pam of the picture", Dwebp.Command}, runs, std::nullopt));
    rows.push_back(ScaledWebpRow(PictureFolder(work, ConvertedBenchPicture(run.Picture12, ".webp"), CataloguePictures),
                                 "twenty 12 MP WebP pictures", runs));
    for (const PictureKind kind : {PictureKind::Baseline444, PictureKind::Progressive420, PictureKind::Grey}) {
        const std::string picture = BenchPicture(run.Pictures, {kind, Picture12.Width, Picture12.Height});
        rows.push_back(CatalogueRow(PictureFolder(work, picture, kindPictures),
                                    std::to_string(kindPictures) + " 12 MP " + KindName(kind) + " pictures", runs));
    }
}

void AddMemoryRows(std::vector<BenchRow>& rows, const BenchRun& run)
{
    rows.push_back(
        MemoryRow("twenty 24 MP 4:2:0 pictures", PictureFolder(run.Options.Work, run.Picture24, CataloguePictures)));
    AddFourKindsMemoryRows(rows, run.Options.Work, run.Options.Quick ? 100 : 1000);
}

void AddWholeChangeRows(std::vector<BenchRow>& rows, const BenchRun& run)
{
    AddChangeRows(rows, run.Picture24, run.Runs);
    rows.push_back(WholeRunMemoryRow(run.Options.Work, run.Picture24, run.Runs));
}

void AddTimedCalendarRows(std::vector<BenchRow>& rows, const BenchRun& run)
{
    AddCalendarRows(rows, run.Options.Quick ? 11 : 31);
    rows.push_back(ChecksumRow(run.Runs));
}

void AddLargeFolderRows(std::vector<BenchRow>& rows, const BenchRun& run)
{
    const fs::path large = LargeFolder(run.Options.Work);
    const fs::path largeCache = run.Options.Work / "cache-large-memory";
    for (const int cores : {2, 0}) {
        fs::remove_all(largeCache);
        rows.push_back(MemoryRow("1000 pictures, first start", large, largeCache, cores));
    }
    rows.push_back(MemoryRow("1000 pictures, second start", large, largeCache));
    for (BenchRow& row : LargeFolderRows(run.Options.Work, run.Options.Quick ? 1 : 3))
        rows.push_back(std::move(row));
}

void AddCopyRows(std::vector<BenchRow>& rows, const BenchRun& run)
{
    for (BenchRow& row : CopyRows(run.Options.Work, run.Picture24, run.Runs))
        rows.push_back(std::move(row));
    rows.push_back(MonitorsRow(run.Options.Work, run.Picture24, run.Runs));
}

void AddWindowRows(std::vector<BenchRow>& rows, const BenchRun& run)
{
    rows.push_back(WindowStartRow(run.Options.Work, run.Options.Quick ? 5 : 15));
}

// The groups of rows in the order they run, each named for --only. The copies' rows set up a program of their
// own, so they run before the bench's program is started.
struct RowGroup {
    const char* Name;
    const char* Doing;
    void (*Add)(std::vector<BenchRow>&, const BenchRun&);
    bool BeforeProgram = false;
};

constexpr RowGroup RowGroups[] = {
    {"copies", "the desktops' copies and the monitors", AddCopyRows, true},
    {"catalogues", "catalogues", AddCatalogueRows},
    {"memory", "memory", AddMemoryRows},
    {"change", "the change", AddWholeChangeRows},
    {"calendar", "the calendar and the checksum", AddTimedCalendarRows},
    {"large", "the large folder (made once)", AddLargeFolderRows},
    {"window", "the window", AddWindowRows},
};

bool Chosen(const BenchOptions& options, const std::string& group)
{
    return options.Only.empty() || std::find(options.Only.begin(), options.Only.end(), group) != options.Only.end();
}

int RunBench(const BenchOptions& options)
{
    for (const std::string& group : options.Only)
        if (std::none_of(std::begin(RowGroups), std::end(RowGroups),
                         [&](const RowGroup& known) { return group == known.Name; }))
            throw std::runtime_error("no group of rows named " + group);
    BenchRun run{options, options.Quick ? 3 : 7, options.Quick ? 2 : CataloguePictures, options.Work / "pictures", {},
                 {}};
    std::fprintf(stderr, "making the pictures in %s (once)...\n", run.Pictures.c_str());
    run.Picture12 = BenchPicture(run.Pictures, Picture12);
    run.Picture24 = BenchPicture(run.Pictures, Picture24);
    std::vector<BenchRow> rows;
    bool started = false;
    for (const RowGroup& group : RowGroups)
        if (Chosen(options, group.Name)) {
            if (!group.BeforeProgram && !started) {
                StartPulvane(options.Work);
                started = true;
            }
            std::fprintf(stderr, "%s...\n", group.Doing);
            group.Add(rows, run);
        }
    PrintTable(rows);
    std::printf("\nMedians of %d runs each (after one warm-up run) on %d cores.\n", run.Runs, AllCores());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const BenchOptions options = ParseOptions(argc, argv);
        if (!options.MemoryFolder.empty())
            return MeasureCatalogueMemory(options);
        return RunBench(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pulvane_bench: %s\n", error.what());
        return 1;
    }
}
