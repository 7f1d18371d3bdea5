/*
 * Gives the desktop's programs, the tools that look at them and the program under test the same
 * environment, so that they share one home, one bus and one desktop name. A test starts the
 * desktop, lets the program compose a wallpaper from a single picture, then compares that bitmap
 * with shots of the display until they agree or time runs out. The environment is built anew at
 * each start, so a name set in currentDesktop_ reaches only what starts after it.
 */
#include "tests/e2e/desktops/RealDesktop.h"

#include <sys/wait.h>

#include <map>

#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

namespace {

// The greatest mean difference of a channel that still counts as the same picture: the desktops round
// colours and some smooth the picture a little; the two pictures of the tests are far more apart than this.
constexpr double Tolerance = 6.0;

}  // namespace

void RealDesktop::SetUp() { ASSERT_FALSE(bus_.Address().empty()) << "the session bus did not start"; }

std::vector<std::string> RealDesktop::Home() const { return FreshSession(folder_.Path(), {"XDG_CONFIG_DIRS"}); }

std::vector<std::string> RealDesktop::Session() const
{
    std::vector<std::string> session = Home();
    session.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus_.Address());
    // An empty name becomes a bare XDG_CURRENT_DESKTOP, which removes the variable, so that a
    // value from the machine's own session does not get in.
    session.push_back(currentDesktop_.empty() ? "XDG_CURRENT_DESKTOP" : "XDG_CURRENT_DESKTOP=" + currentDesktop_);
    return session;
}

void RealDesktop::StartDesktop(const std::vector<std::string>& command)
{
    const std::vector<std::string> arguments(command.begin() + 1, command.end());
    desktop_.push_back(
        std::make_unique<RunningProgram>(StartInFolder(command.front(), folder_.Path(), Session(), arguments)));
}

std::string RealDesktop::OutputInSession(const std::vector<std::string>& command) const
{
    // The last change of each variable is the one that holds; env takes its removals before its settings.
    std::map<std::string, std::string> last;
    // A bare name has no '=', so find gives npos and substr the whole string: key and change are
    // then equal, which marks a removal in the loop below.
    for (const std::string& change : Session())
        last[change.substr(0, change.find('='))] = change;
    std::vector<std::string> removals = {"env"}, settings;
    for (const auto& [name, change] : last)
        if (change == name)
            removals.insert(removals.end(), {"-u", name});
        else
            settings.push_back(change);
    removals.insert(removals.end(), settings.begin(), settings.end());
    removals.insert(removals.end(), command.begin(), command.end());
    return RunProgram(removals).Output;
}

std::unique_ptr<TBitmap> RealDesktop::ChangeWallpaperTo(const std::string& sample)
{
    LeaveOnePicture(ReadFileBytes(std::string(PULVANE_SAMPLES) + "/" + sample));
    RunningProgram program(StartInFolder(Program(), folder_.Path(), Session()));
    const int status = program.WaitForExit(60);
    // A failed run is recorded but the function goes on: ASSERT's plain return does not compile
    // where a value is returned.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status << " on " << sample;
    auto wallpaper = std::make_unique<TBitmap>();
    wallpaper->LoadFromFile(folder_.PathOf("tapeta.bmp"));
    return wallpaper;
}

testing::AssertionResult RealDesktop::ShowsOnScreen(const TBitmap& wallpaper, const ScreenRegion& region)
{
    double difference = 255;
    if (WaitFor([&] { return (difference = MeanDifference(display_.ShootRoot(), wallpaper, region)) <= Tolerance; },
                60))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the screen differs from tapeta.bmp by " << difference
                                       << " on average in each channel";
}

// xdotool prints one window id to a line, so a newline in the output means that a window shows.
std::vector<std::string> WindowShows(const std::string& windowClass)
{
    return {"xdotool", "search", "--onlyvisible", "--class", windowClass};
}
