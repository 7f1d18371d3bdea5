#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/e2e/desktops/PrivateBus.h"

// A desktop's own programs in a session of their own, as at a user's login: a virtual X display of 1280 x
// 800 (or one of several monitors), a private D-Bus session bus and a fresh home, which is the program's
// picture folder as in the other end-to-end tests. The program is started in that session as at login and left
// alone.
class RealDesktop : public ProgramInPictureFolder {
protected:
    static constexpr int Width = 1280;
    static constexpr int Height = 800;

    RealDesktop() : display_(Width, Height) {}
    // A display of these monitors, the first the primary, each an output of its own as on a real machine.
    explicit RealDesktop(const std::vector<DisplayMonitor>& monitors) : display_(monitors) {}

    void SetUp() override;

    // The environment changes for a fresh home with the system's own configuration folders.
    std::vector<std::string> Home() const;
    // The environment of every program of the session, the desktop's and ours: the fresh home, the private
    // bus and the desktop's name in XDG_CURRENT_DESKTOP.
    std::vector<std::string> Session() const;

    // Starts one of the desktop's programs in the session; it is stopped when the test ends.
    void StartDesktop(const std::vector<std::string>& command);
    // Stops the desktop's programs, as at a logout.
    void StopDesktop() { desktop_.clear(); }

    // Runs a tool in the session to its end and returns what it printed.
    std::string OutputInSession(const std::vector<std::string>& command) const;

    // Leaves the sample picture of that name as the only one, runs the program until it has changed the
    // wallpaper and ended, and returns the wallpaper it composed.
    std::unique_ptr<TBitmap> ChangeWallpaperTo(const std::string& sample);

    // Whether the screen comes to show the wallpaper over the region within the desktop's own rounding of
    // colours, looked at until it does or a generous time has passed; says how far it was when it does not.
    testing::AssertionResult ShowsOnScreen(const TBitmap& wallpaper, const ScreenRegion& region);

    // The name the desktop gives itself in XDG_CURRENT_DESKTOP, none where empty; set by the test before it
    // starts anything.
    std::string currentDesktop_;
    X11Session display_;
    PrivateBus bus_{Home()};

private:
    std::vector<std::unique_ptr<RunningProgram>> desktop_;
};

// The command that prints a number once a window of that class shows: a desktop's file manager is up.
std::vector<std::string> WindowShows(const std::string& windowClass);
