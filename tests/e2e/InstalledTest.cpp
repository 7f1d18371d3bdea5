#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/registry/DesktopEntryExec.h"
#include "resources/Resources.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/PngFile.h"
#include "tests/support/InTempFolder.h"
#include "tests/support/LoadBitmapBytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ShellTool.h"

namespace {

namespace fs = std::filesystem;

// Installed by scripts/install into a prefix of its own, and started as a menu starts it, from a fresh home
// whose pictures folder holds the pictures.
class Installed : public InTempFolder {
protected:
    fs::path Prefix() const { return folder_.PathOf("prefix"); }
    fs::path Home() const { return folder_.PathOf("home"); }

    ProgramResult Install() const
    {
        return RunProgram({PULVANE_SOURCE "/scripts/install", "--prefix", Prefix().string(), "--build", PULVANE_BUILD});
    }
};

TEST_F(Installed, PutsEachFileInPlaceAndItsLauncherChangesTheWallpaperFromThePicturesFolder)
{
    const ProgramResult install = Install();
    ASSERT_EQ(install.ExitCode, 0) << install.Output;

    for (const char* file :
         {"bin/pulvane", "libexec/pulvane/pulvane", "share/applications/pulvane.desktop", "share/man/man1/pulvane.1",
          "share/doc/pulvane/LICENSE", "share/doc/pulvane/CREDITS.md", "share/doc/pulvane/README.md"})
        EXPECT_TRUE(fs::is_regular_file(Prefix() / file)) << file;

    // The window's icon at each size of the theme, every pixel of it a square block.
    TBitmap icon;
    LoadBitmapBytes(FindResource("ICON"), icon);
    for (const int scale : {1, 2, 4}) {
        const std::string size = std::to_string(icon.Width() * scale);
        const PngPixels png = ReadPng(Prefix() / "share/icons/hicolor" / (size + "x" + size) / "apps/pulvane.png");
        ASSERT_EQ(png.Width, icon.Width() * scale) << size;
        ASSERT_EQ(png.Height, icon.Height() * scale) << size;
        int unlike = 0;
        for (int y = 0; y < png.Height; ++y)
            for (int x = 0; x < png.Width; ++x)
                unlike +=
                    png.Pixels[static_cast<std::size_t>(y) * png.Width + x] != icon.ScanLine(y / scale)[x / scale];
        EXPECT_EQ(unlike, 0) << "pixels of the " << size << " icon unlike the window's";
    }

    const fs::path manualPage = Prefix() / "share/man/man1/pulvane.1";
    const ProgramResult manual = RunProgram({"groff", "-man", "-ww", "-z", manualPage.string()});
    EXPECT_EQ(manual.ExitCode, 0) << "the manual page has faults";

    const fs::path launcher = Prefix() / "share/applications/pulvane.desktop";
    const ProgramResult validation = RunProgram({"desktop-file-validate", launcher.string()});
    EXPECT_EQ(validation.ExitCode, 0);
    EXPECT_EQ(validation.Output, "");
    EXPECT_EQ(DesktopEntryKey(launcher, "Icon"), "pulvane");

    // Started from the launcher's command, on the PATH as the session has it, with the display of the test.
    X11Session display(1280, 800);
    fs::create_directories(Home() / "Pictures");
    fs::copy_file(PULVANE_SOURCE "/samples/dunes.jpg", Home() / "Pictures/dunes.jpg");
    const auto command = SplitDesktopEntryExec(DesktopEntryKey(launcher, "Exec"));
    ASSERT_TRUE(command && command->size() == 1) << "a launcher with no arguments to fill in";
    const std::string path = "PATH=" + (Prefix() / "bin").string() + ":" + std::getenv("PATH");
    RunningProgram program(StartInFolder(command->front(), Home(), FreshSession(Home(), {path})));
    const int status = program.WaitForExit(60);
    ASSERT_NE(status, -1) << "the program was still running after a minute";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

    EXPECT_EQ(fs::read_symlink(Home() / "Pictures/pulvane"), Prefix() / "libexec/pulvane/pulvane");
    TBitmap wallpaper;
    wallpaper.LoadFromFile((Home() / "Pictures/tapeta.bmp").string());
    EXPECT_EQ(wallpaper.Width(), 1280);
    EXPECT_EQ(PixelsUnlike(display.ShootRoot(), wallpaper), 0) << "pixels of the root window unlike tapeta.bmp";
}

// The installed command on a folder named to it: the program starts through a link there, a copy the user
// put there starts as it is, and a wrong command line is refused before anything is made.
TEST_F(Installed, TheCommandStartsTheProgramOfTheFolderNamed)
{
    const ProgramResult install = Install();
    ASSERT_EQ(install.ExitCode, 0) << install.Output;
    const fs::path program = Prefix() / "libexec/pulvane/pulvane";

    const fs::path pictures = folder_.PathOf("Obrazy z wakacji");
    fs::create_directories(pictures);
    fs::copy_file(PULVANE_SOURCE "/samples/dunes.jpg", pictures / "dunes.jpg");
    const struct {
        const char* Name;
        std::function<void()> Prepare;  // what lies in the folder as "pulvane" before the start
        bool LinkAfter;
    } cases[] = {
        {"nothing", [] {}, true},
        {"a link to a program that is gone", [&] { fs::create_symlink("/nonexistent/pulvane", pictures / "pulvane"); },
         true},
        {"the user's own copy", [&] { fs::copy_file(program, pictures / "pulvane"); }, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        fs::remove(pictures / "pulvane");
        fs::remove(pictures / "tapeta.bmp");
        test.Prepare();
        RunningProgram started(StartInFolder((Prefix() / "bin/pulvane").string(), folder_.Path(),
                                             FreshSession(Home(), {"DISPLAY"}), {pictures.string()}));
        const int status = started.WaitForExit(60);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
        EXPECT_TRUE(fs::exists(pictures / "tapeta.bmp"));
        EXPECT_EQ(fs::is_symlink(pictures / "pulvane"), test.LinkAfter);
        if (test.LinkAfter) {
            EXPECT_EQ(fs::read_symlink(pictures / "pulvane"), program);
        }
    }

    // The change on demand through the command, as a keyboard shortcut runs it: at once, through the link, with
    // the folder's round kept in the user's state folder. Its status is the desktop's answer: LXQt's, whose tool is
    // a stand-in that takes the wallpaper.
    fs::remove(pictures / "pulvane");
    fs::remove(pictures / "tapeta.bmp");
    fs::create_directory(folder_.PathOf("tools"));
    WriteShellTool(folder_.PathOf("tools/pcmanfm-qt"), "exit 0\n");
    RunningProgram change(
        StartInFolder((Prefix() / "bin/pulvane").string(), folder_.Path(),
                      FreshSession(Home(), {"DISPLAY", "XDG_CURRENT_DESKTOP=LXQt",
                                            "PATH=" + folder_.PathOf("tools") + ":" + std::getenv("PATH")}),
                      {"--change", pictures.string()}));
    const int changed = change.WaitForExit(60);
    EXPECT_TRUE(WIFEXITED(changed) && WEXITSTATUS(changed) == 0) << "wait status " << changed;
    EXPECT_TRUE(fs::exists(pictures / "tapeta.bmp"));
    EXPECT_EQ(fs::read_symlink(pictures / "pulvane"), program);
    EXPECT_FALSE(fs::is_empty(Home() / ".local/state/pulvane"));

    const struct {
        std::vector<std::string> Arguments;
        int ExitCode;
    } refused[] = {{{"--frobnicate"}, 2},
                   {{"a", "b"}, 2},
                   {{"--change", "a", "b"}, 2},
                   {{"/nonexistent"}, 1},
                   {{(pictures / "dunes.jpg").string()}, 1}};
    for (const auto& test : refused) {
        std::vector<std::string> command = {(Prefix() / "bin/pulvane").string()};
        command.insert(command.end(), test.Arguments.begin(), test.Arguments.end());
        EXPECT_EQ(RunProgram(command).ExitCode, test.ExitCode) << test.Arguments.front();
    }
}

}  // namespace
