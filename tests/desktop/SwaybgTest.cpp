// Wayland compositors other than sway and Hyprland: the wallpaper is drawn by a swaybg that outlives the
// program, one at a time. A stand-in swaybg (a script of that name, which the system names "swaybg" as well)
// records its arguments, logs what swaybg logs once it draws on an output, and runs until it is ended.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/DesktopSetters.h"
#include "platform/desktop/DesktopWallpaper.h"
#include "tests/desktop/TestPictures.h"
#include "tests/desktop/WallpaperSession.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

class WaylandCompositor : public WallpaperSession {
protected:
    WaylandCompositor()
    {
        fs::create_directories(folder_.PathOf("bin"));
        fs::create_directories(folder_.PathOf("run"));
        environment_.Set("PATH", folder_.PathOf("bin") + ":/usr/bin:/bin");
        environment_.Set("XDG_SESSION_TYPE", "wayland");
        environment_.Set("WAYLAND_DISPLAY", "wayland-1");
        environment_.Set("XDG_RUNTIME_DIR", folder_.PathOf("run"));
        TestPicture(32, 24, 1)->SaveToFile("tapeta.bmp");
        Standin(Drawing);
    }

    // What the stand-in does first: it records its arguments.
    static constexpr char Records[] = "printf '%s\\n' \"$@\" > \"${0%/*}/calls.$$\"\n";
    // A swaybg that draws: it logs so, as swaybg does, and runs.
    static constexpr char Drawing[] =
        "echo '2026-12-15 07:30:00 - [main.c:293] Found config * for output HEADLESS-1 ()' >&2\n"
        "while :; do /bin/sleep 1; done\n";
    // A swaybg on a compositor without the layer shell.
    static constexpr char Missing[] =
        "echo '2026-12-15 07:30:00 - [main.c:587] Missing a required Wayland interface' >&2\n"
        "exit 1\n";

    ~WaylandCompositor() override
    {
        for (const pid_t process : started_)
            kill(process, SIGKILL);
    }

    void Standin(const std::string& body) const
    {
        const std::string path = folder_.PathOf("bin/swaybg");
        std::ofstream(path) << "#!/bin/sh\n" << Records << body;
        chmod(path.c_str(), 0755);
    }

    // The record of the swaybg that shows the wallpaper, as the program left it.
    std::string RecordText() const
    {
        std::ifstream record(folder_.PathOf("run/pulvane-swaybg.pid"));
        std::stringstream text;
        text << record.rdbuf();
        return text.str();
    }

    // The swaybg the program recorded; 0 when none.
    pid_t Recorded()
    {
        std::ifstream record(folder_.PathOf("run/pulvane-swaybg.pid"));
        pid_t process = 0;
        record >> process;
        if (process > 0)
            started_.push_back(process);
        return process;
    }

    // The arguments that swaybg was started with, one per line.
    std::string ArgumentsOf(pid_t process) const
    {
        std::ifstream calls(folder_.PathOf("bin/calls." + std::to_string(process)));
        std::stringstream text;
        text << calls.rdbuf();
        return text.str();
    }

    static bool Runs(pid_t process) { return kill(process, 0) == 0; }

    // The moment the process started as the kernel gives it: the 22nd field of its line in /proc.
    static std::string StartOf(pid_t process)
    {
        std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
        std::string line;
        std::getline(stat, line);
        std::istringstream afterName(line.substr(line.rfind(')') + 1));
        const std::vector<std::string> fields{std::istream_iterator<std::string>(afterName),
                                              std::istream_iterator<std::string>()};
        return fields.size() > 19 ? fields[19] : "";
    }

    std::vector<pid_t> started_;
};

TEST_F(WaylandCompositor, EachChangeStartsASwaybgOfItsOwnAndEndsTheOneBefore)
{
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const pid_t first = Recorded();
    ASSERT_GT(first, 0);
    EXPECT_TRUE(Runs(first));
    std::vector<std::string> copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_TRUE(WaitFor([&] { return !ArgumentsOf(first).empty(); }, 10));
    EXPECT_EQ(ArgumentsOf(first), "-i\n" + copies.front() + "\n-m\nfill\n");

    TestPicture(32, 24, 2)->SaveToFile("tapeta.bmp");
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const pid_t second = Recorded();
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);
    EXPECT_TRUE(Runs(second));
    EXPECT_FALSE(Runs(first)) << "the swaybg before goes on";
    copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_TRUE(WaitFor([&] { return !ArgumentsOf(second).empty(); }, 10));
    EXPECT_EQ(ArgumentsOf(second), "-i\n" + copies.front() + "\n-m\nfill\n");
}

// The record names the swaybg by its id and the moment it started, field 22 of its line in /proc, which tells
// it apart from a later process under the same id.
TEST_F(WaylandCompositor, TheRecordNamesTheSwaybgByTheMomentItStarted)
{
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const pid_t shown = Recorded();
    ASSERT_GT(shown, 0);
    EXPECT_EQ(RecordText(), std::to_string(shown) + " swaybg " + StartOf(shown) + "\n");
}

// A record whose id now names another process (a swaybg started later under the same id, or another program)
// ends nothing.
TEST_F(WaylandCompositor, ARecordOfAnotherProcessUnderTheSameIdEndsNothing)
{
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    for (const char* recorded : {"swaybg 0", "swaybg later", "sleep own"}) {
        SCOPED_TRACE(recorded);
        const pid_t shown = Recorded();
        ASSERT_GT(shown, 0);
        const std::string start = StartOf(shown);
        std::string identity = recorded;
        if (identity.ends_with(" later"))
            identity.replace(identity.size() - 5, 5, std::to_string(std::stoll(start) + 1));
        if (identity.ends_with(" own"))
            identity.replace(identity.size() - 3, 3, start);
        std::ofstream(folder_.PathOf("run/pulvane-swaybg.pid")) << shown << ' ' << identity << '\n';
        ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
        EXPECT_NE(Recorded(), shown);
        EXPECT_TRUE(Runs(shown)) << "a process not recorded was ended";
    }
}

// The swaybg before goes only once the new one draws. A new one that ends, at once or after a while (a
// compositor without the layer-shell protocol, on a busy machine), is a refusal that leaves the one before
// showing and recorded.
TEST_F(WaylandCompositor, TheSwaybgBeforeGoesOnlyOnceTheNewOneDraws)
{
    struct Start {
        const char* Name;
        std::string Body;
        bool Draws;
    };
    const Start starts[] = {
        {"ends at once", Missing, false},
        {"ends after a while", std::string("/bin/sleep 1\n") + Missing, false},
        {"draws after a while", std::string("/bin/sleep 1\n") + Drawing, true},
    };
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    for (const Start& start : starts) {
        SCOPED_TRACE(start.Name);
        const pid_t before = Recorded();
        ASSERT_GT(before, 0);
        const std::string record = RecordText();
        Standin(start.Body);
        testing::internal::CaptureStderr();
        EXPECT_EQ(SetDesktopWallpaper("tapeta.bmp"), start.Draws);
        const std::string logged = testing::internal::GetCapturedStderr();
        if (start.Draws) {
            EXPECT_NE(Recorded(), before);
            EXPECT_FALSE(Runs(before)) << "the swaybg before goes on";
            continue;
        }
        EXPECT_EQ(logged, "pulvane: desktop Wayland compositor refused the wallpaper: swaybg exited with status 1: "
                          "Missing a required Wayland interface\n");
        EXPECT_TRUE(Runs(before)) << "the swaybg before was ended for one that cannot draw";
        EXPECT_EQ(RecordText(), record);
    }
}

// Each monitor beside the primary shows its own picture on its output, named; every other output, and one the
// compositor adds later, the primary's.
TEST_F(WaylandCompositor, AMonitorOfItsOwnIsNamedWithItsPicture)
{
    const std::vector<MonitorPicture> others = {
        {{"HDMI-A-1", {1920, 0, 1080, 1920}, false, {0, 0, 1080, 1920}}, "/p/hdmi.png"},
        {{"", {3000, 0, 800, 600}, false, {0, 0, 800, 600}}, "/p/nameless.png"}};
    ASSERT_TRUE(SetSwaybgWallpapers("/p/primary.png", others).Taken());
    const pid_t shown = Recorded();
    ASSERT_TRUE(WaitFor([&] { return !ArgumentsOf(shown).empty(); }, 10));
    EXPECT_EQ(ArgumentsOf(shown), "-i\n/p/primary.png\n-m\nfill\n-o\nHDMI-A-1\n-i\n/p/hdmi.png\n-m\nfill\n");
}

TEST_F(WaylandCompositor, WithoutARuntimeFolderNothingIsStarted)
{
    environment_.Unset("XDG_RUNTIME_DIR");
    EXPECT_FALSE(SetDesktopWallpaper("tapeta.bmp"));
    // The stand-in alone: no swaybg wrote its call.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.PathOf("bin")), fs::directory_iterator()), 1);
}

}  // namespace
