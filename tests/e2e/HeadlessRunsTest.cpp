#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/e2e/CapturedRun.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/ShellTool.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The program started at login where there is no display to show its window on.
class HeadlessRuns : public ProgramInPictureFolder {
protected:
    // The environment of the test with every variable that names a display, a desktop session or an XDG
    // folder removed, and the extra ones given.
    static std::vector<std::string> WithoutSession(std::vector<std::string> extra)
    {
        std::vector<std::string> changes = {"DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "HYPRLAND_INSTANCE_SIGNATURE",
                                            "ASAN_OPTIONS=detect_leaks=0"};
        for (char** variable = environ; *variable; ++variable)
            if (std::string_view(*variable).starts_with("XDG_"))
                changes.emplace_back(std::string_view(*variable).substr(0, std::string_view(*variable).find('=')));
        changes.insert(changes.end(), extra.begin(), extra.end());
        return changes;
    }

    int RunToEnd(const std::vector<std::string>& environment) const { return RunToEnd(Program(), environment); }

    int RunToEnd(const std::string& program, const std::vector<std::string>& environment) const
    {
        RunningProgram running(StartInFolder(program, folder_.Path(), environment));
        return running.WaitForExit(120);
    }

    // The wallpaper, whole: a BMP of the headless screen that loads, and no temporary file beside it.
    void ExpectOneWholeWallpaper() const
    {
        EXPECT_EQ(fs::file_size(folder_.PathOf("tapeta.bmp")), 54u + 1920u * 1080u * 3u);
        TBitmap wallpaper;
        EXPECT_NO_THROW(wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp")));
        EXPECT_EQ(wallpaper.Width(), 1920);
        EXPECT_EQ(wallpaper.Height(), 1080);
        for (const auto& file : fs::directory_iterator(folder_.Path()))
            EXPECT_FALSE(file.path().filename().string().starts_with("tapeta.bmp.")) << file.path();
    }
};

TEST_F(HeadlessRuns, WithNoHomeAndNoXdgFoldersTheProgramStillComposesAndExits)
{
    // Without HOME the settings are found through the user's entry in the system's list of users; a key the
    // program makes there is taken away again.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const fs::path settings = fs::path(user->pw_dir) / ".config" / "pulvane";
    const bool hadSettings = fs::exists(settings);

    const int status = RunToEnd(WithoutSession({"HOME"}));
    if (!hadSettings)
        fs::remove_all(settings);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    ExpectOneWholeWallpaper();
}

// No one sees a box without a display: what it says goes to standard error once, in the log's form, and a
// wallpaper that could not be written makes the run end with status 1. A folder where the wallpaper should be
// cannot be replaced by a file, whoever runs the program.
TEST_F(HeadlessRuns, AWallpaperThatCannotBeWrittenIsLoggedOnceAndEndsTheRunWithStatusOne)
{
    fs::create_directory(folder_.PathOf("tapeta.bmp"));
    folder_.Write("broken.jpg", {'n', 'o'});
    const CapturedRun run = RunCapturing(Program(), folder_.Path(), WithoutSession({"HOME=" + folder_.Path()}));
    EXPECT_EQ(run.ExitCode, 1) << run.Errors;
    std::vector<std::string> lines;
    std::istringstream errors(run.Errors);
    for (std::string line; std::getline(errors, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u) << run.Errors;
    EXPECT_EQ(lines[0], "pulvane: broken.jpg: Not a JPEG file: starts with 0x6e 0x6f.");
    EXPECT_TRUE(lines[1].starts_with("pulvane: ") && lines[1].find("tapeta.bmp") != std::string::npos) << lines[1];
    EXPECT_TRUE(fs::is_directory(folder_.PathOf("tapeta.bmp")));
}

TEST_F(HeadlessRuns, TwoStartedAtOnceBothFinishWithOneWholeWallpaperAndTheSettingsKept)
{
    const std::string hive = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
                             "\"Scale\"=dword:00000001\n\"Kalendarz\"=dword:00000001\n\"imieniny\"=dword:00000001\n";
    fs::create_directories(folder_.PathOf(".config/pulvane"));
    std::ofstream(folder_.PathOf(".config/pulvane/user.reg")) << hive;
    const std::vector<std::string> environment = WithoutSession({"HOME=" + folder_.Path()});

    RunningProgram first(StartInFolder(Program(), folder_.Path(), environment));
    RunningProgram second(StartInFolder(Program(), folder_.Path(), environment));
    for (RunningProgram* program : {&first, &second}) {
        const int status = program->WaitForExit(120);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    }
    ExpectOneWholeWallpaper();
    std::ifstream kept(folder_.PathOf(".config/pulvane/user.reg"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), hive);
}

// The change on demand without a display: its status says whether the desktop took the wallpaper, and the log
// why not. The desktop is LXQt, whose tool is a stand-in that takes it or refuses it, or there is none.
TEST_F(HeadlessRuns, ChangeAtOnceEndsWithTheStatusOfTheChangeAndSaysWhyInTheLog)
{
    const std::vector<std::string> environment = WithoutSession({"HOME=" + folder_.Path()});
    fs::create_directory(folder_.PathOf("tools"));
    const std::vector<std::string> onLxqt =
        WithoutSession({"HOME=" + folder_.Path(), "XDG_CURRENT_DESKTOP=LXQt", "PATH=" + folder_.PathOf("tools")});
    const struct {
        const char* What;
        const char* Tool;
        const std::vector<std::string>& Environment;
        int Status;
        std::string Said;
    } desktops[] = {
        {"taken", "exit 0\n", onLxqt, 0, "pulvane: desktop LXQt, wallpaper set by pcmanfm-qt\n"},
        {"refused", "echo 'no desktop is running' >&2; exit 1\n", onLxqt, 1,
         "pulvane: desktop LXQt refused the wallpaper: pcmanfm-qt exited with status 1: no desktop is running\n"},
        {"no desktop", "exit 0\n", environment, 1,
         "pulvane: no desktop found to set the wallpaper on (XDG_CURRENT_DESKTOP is not set)\n"},
    };
    for (const auto& desktop : desktops) {
        WriteShellTool(folder_.PathOf("tools/pcmanfm-qt"), desktop.Tool);
        const CapturedRun made = RunCapturing(Program(), folder_.Path(), desktop.Environment, {"--change"});
        EXPECT_EQ(made.ExitCode, desktop.Status) << desktop.What << ": " << made.Errors;
        EXPECT_TRUE(made.Errors.starts_with("pulvane: wallpaper from ")) << desktop.What << ": " << made.Errors;
        EXPECT_TRUE(made.Errors.ends_with(desktop.Said)) << desktop.What << ": " << made.Errors;
        ExpectOneWholeWallpaper();
    }

    fs::remove(folder_.PathOf("tapeta.bmp"));
    fs::create_directory(folder_.PathOf("tapeta.bmp"));
    const CapturedRun unwritten = RunCapturing(Program(), folder_.Path(), environment, {"--change"});
    EXPECT_EQ(unwritten.ExitCode, 1);
    EXPECT_EQ(unwritten.Errors, "pulvane: Cannot write file \"tapeta.bmp\". Is a directory.\n");

    for (const auto& file : fs::directory_iterator(folder_.Path()))
        if (file.path().extension() == ".jpg")
            fs::remove(file.path());
    folder_.Write("broken.jpg", {'n', 'o'});
    const CapturedRun unreadable = RunCapturing(Program(), folder_.Path(), environment, {"--change"});
    EXPECT_EQ(unreadable.ExitCode, 1);
    EXPECT_EQ(unreadable.Errors,
              "pulvane: broken.jpg: Not a JPEG file: starts with 0x6e 0x6f.\npulvane: no picture in " +
                  fs::canonical(folder_.Path()).string() + " can be read: the wallpaper stays as it was\n");

    const CapturedRun wrong = RunCapturing(Program(), folder_.Path(), environment, {"--chagne"});
    EXPECT_EQ(wrong.ExitCode, 2);
    EXPECT_EQ(wrong.Errors, "usage: pulvane [--change]\n");
}

// A link to the program in a picture folder makes it the program of that folder, however the link is started:
// by its full path, by a path relative to the current folder, or found on the PATH.
TEST_F(HeadlessRuns, ALinkToTheProgramWorksOnThePicturesBesideTheLink)
{
    const fs::path pictures = folder_.PathOf("Obrazy");
    fs::create_directory(pictures);
    fs::copy_file(PULVANE_SAMPLES "/mountain-lake.jpg", pictures / "mountain-lake.jpg");
    fs::create_symlink(Program(), pictures / "pulvane");

    const struct {
        std::string Program;
        std::string PathBefore;  // folders put first on the PATH
    } starts[] = {
        {(pictures / "pulvane").string(), ""},
        {"Obrazy/pulvane", ""},
        {"pulvane", pictures.string() + ":"},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.Program);
        fs::remove(pictures / "tapeta.bmp");
        const std::string path = "PATH=" + start.PathBefore + std::getenv("PATH");
        const int status = RunToEnd(start.Program, WithoutSession({"HOME=" + folder_.Path(), path}));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
        EXPECT_TRUE(fs::exists(pictures / "tapeta.bmp"));
        EXPECT_FALSE(fs::exists(folder_.PathOf("tapeta.bmp"))) << "the program took the folder of its file";
    }
}

}  // namespace
