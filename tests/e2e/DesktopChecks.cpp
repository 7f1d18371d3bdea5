/*
 * Prepares the surroundings of a program under test and measures what it left behind. Before a
 * start it supplies environment changes, a settings file, or a command whose output lands in a
 * file; afterwards it searches desktop entries and wallpaper copies and compares screenshots with
 * bitmaps. Both MeanDifference overloads wrap their pixel access in a lambda and share one
 * template, so X11 and PNG screenshots are measured alike.
 */
#include "tests/e2e/DesktopChecks.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "tests/support/RunProgram.h"

std::vector<std::string> FreshSession(const std::string& home, const std::vector<std::string>& extra)
{
    // An entry with "=" sets a variable; a bare name takes it out of the inherited environment.
    std::vector<std::string> changes = {"HOME=" + home,
                                        "XDG_CONFIG_DIRS=" + home + "/xdg",
                                        "ASAN_OPTIONS=detect_leaks=0",
                                        "GDK_SCALE=1",
                                        "WAYLAND_DISPLAY",
                                        "XDG_CURRENT_DESKTOP",
                                        "XDG_SESSION_TYPE",
                                        "XDG_CONFIG_HOME",
                                        "XDG_CACHE_HOME",
                                        "SWAYSOCK",
                                        "HYPRLAND_INSTANCE_SIGNATURE"};
    changes.insert(changes.end(), extra.begin(), extra.end());
    return changes;
}

std::string DesktopEntryKey(const std::string& path, const std::string& key)
{
    std::ifstream file(path);
    // The "=" belongs to the match, so "Name" does not find "Name[pl]=". The first match wins,
    // whatever group it stands in, and a file that cannot be opened yields no lines.
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    return {};
}

int PixelsUnlike(const X11Session::Screenshot& shot, const TBitmap& bitmap)
{
    if (shot.Width != bitmap.Width() || shot.Height != bitmap.Height())
        return -1;
    int different = 0;
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x)
            different += shot.Pixel(x, y) != bitmap.ScanLine(y)[x];
    return different;
}

std::vector<int> RowsWithWhiteBands(const TBitmap& wallpaper, bool leftHalf)
{
    std::vector<int> rows;
    // With an odd width the right half gets the extra column. A run crossing the middle is cut
    // there, each half counting its own part.
    const int half = wallpaper.Width() / 2;
    for (int y = 0; y < wallpaper.Height(); ++y) {
        int run = 0, longest = 0;
        for (int x = leftHalf ? 0 : half; x < (leftHalf ? half : wallpaper.Width()); ++x) {
            // Any other colour resets the run, so scattered white pixels never add up to the 100
            // adjoining ones required below.
            run = wallpaper.ScanLine(y)[x] == 0xFFFFFFu ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= 100)
            rows.push_back(y);
    }
    return rows;
}

namespace {

// The mean difference of the channels over the region, the screenshot's pixels read through `seen`.
template <typename Seen>
double MeanDifferenceOf(int width, int height, const Seen& seen, const TBitmap& bitmap, const ScreenRegion& region)
{
    // Checked before any pixel is read. Refusing empty regions also keeps the divisor below from
    // being zero.
    const bool inside = region.Left >= 0 && region.Top >= 0 && region.Left < region.Right &&
                        region.Top < region.Bottom && region.Right <= std::min(width, bitmap.Width()) &&
                        region.Bottom <= std::min(height, bitmap.Height());
    if (!inside)
        return 255;
    double sum = 0;
    for (int y = region.Top; y < region.Bottom; ++y)
        for (int x = region.Left; x < region.Right; ++x) {
            const unsigned shown = seen(x, y), wanted = bitmap.ScanLine(y)[x];
            // Bits above the lower 24 are ignored. For one pixel, 0x102030 against 0x112E30
            // differs by 0, 14 and 1, so the mean is 15 / 3 = 5.
            for (int shift : {0, 8, 16})
                sum += std::abs(int(shown >> shift & 0xFF) - int(wanted >> shift & 0xFF));
        }
    return sum / (3.0 * (region.Right - region.Left) * (region.Bottom - region.Top));
}

}  // namespace

double MeanDifference(const X11Session::Screenshot& shot, const TBitmap& bitmap, const ScreenRegion& region)
{
    return MeanDifferenceOf(
        shot.Width, shot.Height, [&](int x, int y) { return shot.Pixel(x, y); }, bitmap, region);
}

double MeanDifference(const PngPixels& shot, const TBitmap& bitmap, const ScreenRegion& region)
{
    // The row is widened before multiplying, so the index is not computed in int.
    const auto seen = [&](int x, int y) { return unsigned(shot.Pixels[std::size_t(y) * shot.Width + x]); };
    return MeanDifferenceOf(shot.Width, shot.Height, seen, bitmap, region);
}

pid_t StartWritingTo(const std::vector<std::string>& command, const std::string& file, int input)
{
    SpawnActions actions;
    if (input >= 0)
        actions.Copy(input, STDIN_FILENO);
    actions.OutputTo(file);
    return StartProgram(command, actions);
}

std::filesystem::path MonitorCopy(const std::string& home, const std::string& monitor)
{
    // With an error code, a missing folder gives an empty range instead of an exception.
    std::error_code missing;
    // The closing hyphen keeps "DP-1" from matching a copy made for "DP-10".
    for (const auto& file : std::filesystem::directory_iterator(home + "/.local/share/pulvane", missing))
        if (file.path().filename().string().starts_with("wallpaper-" + monitor + "-"))
            return file.path();
    return {};
}

void WriteCalendarOptions(const TempFolder& home)
{
    // The stream creates the file but not its folders. Being a temporary, it closes at the end of
    // its statement, so the options are written out before the caller starts the program.
    std::filesystem::create_directories(home.PathOf(".config/pulvane"));
    std::ofstream(home.PathOf(".config/pulvane/user.reg"))
        << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
           "\"Scale\"=dword:00000001\n\"Kalendarz\"=dword:00000001\n\"imieniny\"=dword:00000001\n"
           "\"Polozenie\"=dword:00000003\n\"Rozmiar\"=dword:00000001\n";
}
