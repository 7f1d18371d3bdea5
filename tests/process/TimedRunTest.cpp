#include "platform/process/TimedRun.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "tests/support/ProgramsOnPath.h"
#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"

namespace {

using TimedRun = ProgramsOnPath;

// Whether the process has ended: it is gone, or a zombie that nobody has collected yet.
bool Ended(pid_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The state follows the command's name, which is in brackets.
    const std::size_t name = text.rfind(')');
    return name == std::string::npos || text.compare(name + 2, 1, "Z") == 0;
}

// A program past the time limit is killed and the run says so, keeping what it wrote before; what it started
// goes with it where it leads a group of its own, and stays where it shares ours (as a tool's run leaves it).
TEST_F(TimedRun, AProgramPastTheLimitIsStoppedWithItsGroupWhereItLeadsOne)
{
    AddProgram("leads", "/bin/sleep 30 &\necho $!\nwait\n");
    const struct {
        ProcessGroup Group;
        bool ChildEnds;
    } cases[] = {{ProcessGroup::OwnGroup, true}, {ProcessGroup::Ours, false}};
    for (const auto& test : cases) {
        SpawnActions actions;
        const ProgramResult result = RunWithTimeLimit(
            {"leads"}, actions, {.TimeLimit = std::chrono::milliseconds(300), .Launch = {.Group = test.Group}});
        EXPECT_TRUE(result.Started);
        EXPECT_TRUE(result.TimedOut);
        EXPECT_EQ(result.ExitCode, -1);
        ASSERT_EQ(result.Lines().size(), 1u);
        const pid_t child = std::stoi(result.Lines()[0]);
        if (test.ChildEnds) {
            EXPECT_TRUE(WaitFor([&] { return Ended(child); }, 10));
        } else {
            EXPECT_FALSE(Ended(child));
            kill(child, SIGKILL);
        }
    }
}

TEST_F(TimedRun, AProgramWithinTheLimitReturnsItsStatusAndOutput)
{
    AddProgram("answers", "echo answer\necho complaint >&2\nexit 5\n");
    SpawnActions actions;
    const ProgramResult result = RunWithTimeLimit({"answers"}, actions, {.TimeLimit = std::chrono::seconds(60)});
    EXPECT_TRUE(result.Started);
    EXPECT_FALSE(result.TimedOut);
    EXPECT_EQ(result.ExitCode, 5);
    EXPECT_EQ(result.Output, "answer\n");
    EXPECT_EQ(result.Errors, "complaint\n");
}

// The program is looked for on the PATH it gets, never in the current folder, and gets our environment with
// the changes asked for.
TEST_F(TimedRun, TheProgramGetsTheEnvironmentWithItsChanges)
{
    std::filesystem::create_directory(folder_.PathOf("elsewhere"));
    WriteShellTool(folder_.PathOf("elsewhere/tells"), "printf '%s|%s\\n' \"$KEPT\" \"${GONE-unset}\"\n");
    AddProgram("here-only", "exit 0\n");
    environment_.Set("GONE", "ours");
    const LaunchOptions changes{.Environment = {"KEPT=x", "KEPT=y", "GONE", "PATH=" + folder_.PathOf("elsewhere")}};
    SpawnActions actions;
    const ProgramResult told =
        RunWithTimeLimit({"tells"}, actions, {.TimeLimit = std::chrono::seconds(60), .Launch = changes});
    EXPECT_EQ(told.ExitCode, 0);
    EXPECT_EQ(told.Output, "y|unset\n");

    SpawnActions none;
    const ProgramResult here =
        RunWithTimeLimit({"here-only"}, none, {.TimeLimit = std::chrono::seconds(60), .Launch = changes});
    EXPECT_FALSE(here.Started);
    EXPECT_EQ(here.StartError, ENOENT);
}

// The tests' own runner: its standard error is the test's, and a program that hangs is stopped at its limit
// with a word on standard error, so that the test that ran it fails and the others go on.
TEST_F(TimedRun, TheTestsRunnerStopsAHangingProgramAndSaysSo)
{
    AddProgram("answers", "echo answer\necho complaint >&2\n");
    AddProgram("hangs", "echo started\nexec /bin/sleep 30\n");
    testing::internal::CaptureStderr();
    const ProgramResult answered = RunProgram({"answers"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "complaint\n");
    EXPECT_EQ(answered.ExitCode, 0);
    EXPECT_FALSE(answered.TimedOut);
    EXPECT_EQ(answered.Output, "answer\n");

    testing::internal::CaptureStderr();
    const ProgramResult hung = RunProgram({"hangs"}, std::chrono::milliseconds(300));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "hangs was still running after 300 ms and was killed\n");
    EXPECT_TRUE(hung.TimedOut);
    EXPECT_EQ(hung.ExitCode, -1);
    EXPECT_EQ(hung.Output, "started\n");
}

}  // namespace
