// The `pulvane` command as a user first tries it: its help, its version, and a folder it cannot use.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "tests/e2e/CapturedRun.h"
#include "tests/support/MountedFolder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The command as the build makes it; none of these runs reaches the program it starts.
const std::string Command = PULVANE_BUILD "/desktop/pulvane";

CapturedRun RunCommand(const std::vector<std::string>& arguments, const std::string& home)
{
    return RunCapturing(Command, home, {"HOME=" + home}, arguments, 30);
}

TEST(CommandLine, HelpAndVersionAreWrittenAndAWrongLineIsRefused)
{
    const TempFolder home;
    const struct {
        std::vector<std::string> Arguments;
        int ExitCode;
        std::string OutputStart;
        std::string Errors;
    } cases[] = {
        {{"--help"}, 0, "Usage: pulvane [--change] [FOLDER]\n\nShows the pictures of FOLDER", ""},
        {{"-h"}, 0, "Usage: pulvane [--change] [FOLDER]\n", ""},
        {{"--version"}, 0, "Pulvane 1.1\n", ""},
        {{"-V"}, 0, "Pulvane 1.1\n", ""},
        {{"--frobnicate"}, 2, "", "usage: pulvane [--change] [FOLDER]; pulvane --help says more\n"},
        {{"one", "two"}, 2, "", "usage: pulvane [--change] [FOLDER]; pulvane --help says more\n"},
        {{"--change", "one", "two"}, 2, "", "usage: pulvane [--change] [FOLDER]; pulvane --help says more\n"},
        {{"--change", "--help"}, 2, "", "usage: pulvane [--change] [FOLDER]; pulvane --help says more\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Arguments.front());
        const CapturedRun run = RunCommand(test.Arguments, home.Path());
        EXPECT_EQ(run.ExitCode, test.ExitCode);
        EXPECT_TRUE(run.Output.starts_with(test.OutputStart)) << run.Output;
        EXPECT_EQ(run.Output.empty(), test.OutputStart.empty()) << run.Output;
        EXPECT_EQ(run.Errors, test.Errors);
    }
    // The help names where the options and the start-at-login entry live.
    const std::string help = RunCommand({"--help"}, home.Path()).Output;
    EXPECT_NE(help.find("~/.config/pulvane/user.reg"), std::string::npos) << help;
    EXPECT_NE(help.find("autostart"), std::string::npos) << help;
    // Every picture format, the change on demand with a shortcut's example, and lines a terminal of 80 columns
    // shows whole.
    for (const char* said : {"JPEG,", "PNG,", "WebP,", "HEIC,", "AVIF,", "SVG", "JPEG XL", "--change",
                             "bindsym $mod+w exec pulvane --change", "~/.local/state/pulvane"})
        EXPECT_NE(help.find(said), std::string::npos) << said;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;
}

// A folder the user may not write in, as a shared photo folder is: the command says why it cannot use it
// and makes nothing there. Root may write in any folder whose file system allows it, so for root the
// folder is a file system turned read-only.
TEST(CommandLine, AFolderItMayNotWriteInIsRefusedWithTheReason)
{
    const TempFolder home;
    MountedFolder mounted(64 << 10);
    const TempFolder plain;
    std::string folder = plain.Path();
    if (geteuid() == 0) {
        if (!mounted.MakeReadOnly())
            GTEST_SKIP() << "root, and no right to mount a read-only file system here";
        folder = mounted.Path();
    } else {
        chmod(folder.c_str(), 0555);
    }

    const CapturedRun run = RunCommand({folder}, home.Path());
    chmod(plain.Path().c_str(), 0700);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Output, "");
    EXPECT_EQ(run.Errors, "pulvane: cannot use " + fs::canonical(folder).string() +
                              ": Pulvane writes its wallpaper, tapeta.bmp, and a link to itself, pulvane, into the"
                              " folder of pictures, and you may not write in this one. Name a folder of your own.\n");
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
