// The log the program writes on standard error, which desktop sessions keep: on a normal run one line for
// the wallpaper made and one for what the desktop did with it, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tests/e2e/CapturedRun.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/ShellTool.h"

namespace {

namespace fs = std::filesystem;

class ProgramLog : public ProgramInPictureFolder {
protected:
    ProgramLog() { LeaveOnePicture(MakeJpeg({.Width = 64, .Height = 48})); }

    // The lines the program writes before the desktop's, ending in a line break.
    std::string WallpaperLine() const
    {
        return "pulvane: wallpaper from obraz.jpg saved as " + fs::canonical(folder_.Path()).string() + "/tapeta.bmp\n";
    }

    CapturedRun RunIn(const std::vector<std::string>& environment) const
    {
        std::vector<std::string> session = FreshSession(home_.Path(), {"DISPLAY", "PATH=" + tools_.Path()});
        session.insert(session.end(), environment.begin(), environment.end());
        return RunCapturing(Program(), folder_.Path(), session);
    }

    const TempFolder home_;
    // The desktop's tools, the whole PATH of the program's run.
    const TempFolder tools_;
};

TEST_F(ProgramLog, SaysWhereTheWallpaperIsAndWhatTheDesktopDidWithIt)
{
    const struct {
        const char* Name;
        const char* Desktop;  // XDG_CURRENT_DESKTOP, none when null
        std::map<std::string, std::string> Tools;
        std::string DesktopLine;
    } cases[] = {
        // Warnings of a tool that did its work are no part of the log.
        {"GNOME takes it",
         "GNOME",
         {{"gsettings", "echo '(gsettings:42): dconf-WARNING **: unable to open file' >&2\n"}},
         "pulvane: desktop GNOME, wallpaper set by gsettings\n"},
        {"GNOME refuses it",
         "ubuntu:GNOME",
         {{"gsettings", "echo 'No such schema \"org.gnome.desktop.background\"' >&2\necho 'Usage: ...' >&2\nexit 1\n"}},
         "pulvane: desktop GNOME refused the wallpaper: gsettings exited with status 1: No such schema "
         "\"org.gnome.desktop.background\"\n"},
        {"KDE's tool is killed",
         "KDE",
         {{"plasma-apply-wallpaperimage", "kill -9 $$\n"}},
         "pulvane: desktop KDE Plasma refused the wallpaper: plasma-apply-wallpaperimage was ended by a signal\n"},
        {"LXQt's tool is missing",
         "LXQt",
         {},
         "pulvane: desktop LXQt refused the wallpaper: pcmanfm-qt was not found\n"},
        {"XFCE's settings cannot be reached",
         "XFCE",
         {{"xfconf-query", "echo 'Failed to init libxfconf: no bus' >&2\nexit 1\n"}},
         "pulvane: desktop Xfce refused the wallpaper: xfconf-query exited with status 1: Failed to init libxfconf: "
         "no bus\n"},
        {"a desktop not known",
         "Enlightenment",
         {},
         "pulvane: no desktop found to set the wallpaper on (XDG_CURRENT_DESKTOP is \"Enlightenment\")\n"},
        {"no desktop at all",
         nullptr,
         {},
         "pulvane: no desktop found to set the wallpaper on (XDG_CURRENT_DESKTOP is not set)\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        for (const auto& tool : fs::directory_iterator(tools_.Path()))
            fs::remove(tool.path());
        for (const auto& [name, body] : test.Tools)
            WriteShellTool(tools_.PathOf(name), body);

        const CapturedRun run =
            RunIn({test.Desktop ? "XDG_CURRENT_DESKTOP=" + std::string(test.Desktop) : "XDG_CURRENT_DESKTOP"});
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.Errors, WallpaperLine() + test.DesktopLine);
        EXPECT_EQ(run.Output, "");
    }
}

TEST_F(ProgramLog, OnBareX11TheRootWindowTakesTheWallpaper)
{
    X11Session display(640, 480);
    const CapturedRun run = RunIn({"DISPLAY=" + std::string(std::getenv("DISPLAY"))});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Errors,
              WallpaperLine() + "pulvane: desktop X11 window manager, wallpaper set as the root window's background\n");
}

}  // namespace
