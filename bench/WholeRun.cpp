#include "bench/WholeRun.h"

#include <sys/wait.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "bench/Stopwatch.h"
#include "tests/support/RunProgram.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

// Runs the command to its end, waiting for it without polling, so that its time is its own; throws, naming
// `program`, when it does not succeed, so that a failed run never gives a figure.
void RunToEnd(const std::vector<std::string>& command, const std::vector<std::string>& environment,
              const std::string& program)
{
    const pid_t child = StartProgram(command, {}, {.Environment = environment});
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child || !ExitedWell(status))
        throw std::runtime_error(program + " did not succeed");
}

// The most resident memory the program held, in KiB, as GNU time reads it from the kernel once the program
// ended. GNU time starts it, not the benchmark: the kernel counts a child's peak from its fork, and a child of the
// benchmark starts out holding the benchmark's memory.
long PeakKiB(const std::vector<std::string>& command, const std::vector<std::string>& environment,
             const fs::path& record)
{
    fs::remove(record);
    std::vector<std::string> timed = {"time", "--format=%M", "--output=" + record.string()};
    timed.insert(timed.end(), command.begin(), command.end());
    RunToEnd(timed, environment, command.front());
    long kib = -1;
    std::ifstream(record) >> kib;
    if (kib <= 0)
        throw std::runtime_error("time did not say how much memory " + command.front() + " took");
    return kib;
}

double MedianMiB(int runs, const std::vector<std::string>& command, const std::vector<std::string>& environment,
                 const fs::path& record)
{
    std::vector<double> peaks;
    for (int run = 0; run <= runs; ++run) {
        const long kib = PeakKiB(command, environment, record);
        if (run > 0)
            peaks.push_back(static_cast<double>(kib) / 1024);
    }
    return Median(peaks);
}

}  // namespace

std::vector<BenchRow> WholeRunRows(const fs::path& work, const std::string& picture, int runs)
{
    // The program reads the folder it lies in: a copy of it with the one picture, and a home of its own whose
    // options are those of a full change.
    const fs::path folder = work / "whole-run";
    fs::remove_all(folder);
    fs::create_directories(folder / "home/.config/pulvane");
    const fs::path program = folder / "pulvane";
    fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "pulvane", program);
    fs::create_hard_link(picture, folder / "obraz.jpg");
    std::ofstream(folder / "home/.config/pulvane/user.reg")
        << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
           "\"Scale\"=dword:00000001\n\"Kalendarz\"=dword:00000001\n\"imieniny\"=dword:00000001\n";

    const VirtualDisplay display(3840, 2160);
    if (display.Name().empty())
        throw std::runtime_error("Xvfb did not start");
    const std::string home = (folder / "home").string();
    // Bare X: no desktop session, so the root window takes the wallpaper.
    const std::vector<std::string> environment = {"DISPLAY=" + display.Name(),
                                                  "HOME=" + home,
                                                  "XDG_CONFIG_HOME",
                                                  "XDG_DATA_HOME",
                                                  "XDG_STATE_HOME",
                                                  "XDG_CACHE_HOME",
                                                  "XDG_CURRENT_DESKTOP",
                                                  "XDG_SESSION_TYPE",
                                                  "WAYLAND_DISPLAY",
                                                  "SWAYSOCK",
                                                  "HYPRLAND_INSTANCE_SIGNATURE",
                                                  "DESKTOP_SESSION"};
    const std::vector<std::string> change = {program.string(), "--change"};
    const std::vector<std::string> djpeg = {"djpeg", "-ppm", "-outfile", "/dev/null", picture};
    const std::string what = "pulvane --change of a 24 MP 4:2:0 picture to 3840 x 2160 with calendar and name days, "
                             "Xvfb root window";

    const fs::path record = folder / "peak";
    const double oursMiB = MedianMiB(runs, change, environment, record);
    const double djpegMiB = MedianMiB(runs, djpeg, {}, record);
    const double oursMs = MedianMs(runs, [&] { RunToEnd(change, environment, "pulvane"); });
    const double djpegMs = MedianMs(runs, [&] { RunToEnd(djpeg, {}, "djpeg"); });
    return {BenchRow::Beside("peak memory of a whole run, " + what, oursMiB, "MiB",
                             "djpeg -ppm of the picture, its own peak", djpegMiB, 60),
            BenchRow::Compared("a whole run from its start to its end, " + what, oursMs,
                               "djpeg -ppm of the picture, from its start to its end", djpegMs)};
}
