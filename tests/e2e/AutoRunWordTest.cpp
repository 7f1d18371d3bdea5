// sway and Hyprland read no autostart folder: saving "Auto Run" there says in the log which line their
// configuration needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/WaitFor.h"

namespace {

class AutoRunWord : public ProgramInPictureFolder {
protected:
    AutoRunWord() { LeaveOnePicture(MakeJpeg({.Width = 64, .Height = 48})); }

    // Starts the program in a session with the extra variables, ticks "Auto Run", saves, and returns the log.
    std::string LogAfterSavingAutoRun(const std::vector<std::string>& session)
    {
        // Unticked at the start, as the entry of the run before would tick it.
        std::filesystem::remove(folder_.PathOf(".config/autostart/pulvane.desktop"));
        std::vector<std::string> environment = FreshSession(folder_.Path(), session);
        const std::string log = folder_.PathOf("log.txt");
        RunningProgram program(
            StartInFolder("sh", folder_.Path(), environment, {"-c", "exec \"$0\" 2> \"$1\"", Program(), log}));
        const std::string window = display_.WaitForWindow("Pulvane 1.1", 60);
        if (window.empty())
            return "no window";
        const MainWindowSpots& spots = Spots();
        for (const Spot spot : {spots.Grid, spots.More, spots.AutoRun})
            if (!ClickAndSeeChange(window, spot))
                return "no answer to a click";
        ClickAt(window, spots.Save);
        WaitFor([&] { return FileText(log).find("autostart") != std::string::npos; }, 10);
        WaitFor([&] { return !FileText(folder_.PathOf(".config/autostart/pulvane.desktop")).empty(); }, 10);
        program.Stop();
        return FileText(log);
    }

    X11Session display_{1280, 800};
};

TEST_F(AutoRunWord, NamesTheLineForSwayAndHyprlandAndIsSilentElsewhere)
{
    const std::string program = Program();
    EXPECT_EQ(LogAfterSavingAutoRun({"SWAYSOCK=/run/user/1000/sway-ipc.sock"}),
              "pulvane: sway does not read the autostart folder; to start Pulvane at login, add this line to its "
              "configuration (~/.config/sway/config): exec " +
                  program + "\n");
    EXPECT_EQ(LogAfterSavingAutoRun({"XDG_CURRENT_DESKTOP=Hyprland"}),
              "pulvane: Hyprland does not read the autostart folder; to start Pulvane at login, add this line to its "
              "configuration (~/.config/hypr/hyprland.conf): exec-once = " +
                  program + "\n");
    EXPECT_EQ(LogAfterSavingAutoRun({"XDG_CURRENT_DESKTOP=XFCE"}), "");
}

}  // namespace
