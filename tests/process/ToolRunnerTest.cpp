/*
 * Runs small shell scripts through RunTool and checks the ProgramResult that comes back: whether
 * the program started, its exit status and its collected output. The fixture's AddProgram puts
 * each script where RunTool finds it by name. The cases cover literal arguments, a missing
 * program, the time limit, a child that outlives its parent, and output too large for a pipe.
 */
#include "platform/process/ToolRunner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>

#include "tests/support/ProgramsOnPath.h"

namespace {

using ToolRun = ProgramsOnPath;

TEST_F(ToolRun, HandsOverTheArgumentsAsTheyAreAndCollectsOutputAndStatus)
{
    // Each argument is printed in angle brackets on a line of its own, so one that was split,
    // expanded or dropped would show. The status of read is printed too: 1 means end of input.
    AddProgram("echo-arguments", "for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done\n"
                                 "read -r line; printf 'input %s\\n' \"$?\"\nexit 3\n");
    const ProgramResult result = RunTool({"echo-arguments", "two words", "-n", "'$(echo no)'", "*", "Żółć \"x\"", ""});
    EXPECT_TRUE(result.Started);
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_FALSE(result.Succeeded());
    // The input is empty: read meets its end at once.
    EXPECT_EQ(result.Lines(), (std::vector<std::string>{"<two words>", "<-n>", "<'$(echo no)'>", "<*>", "<Żółć \"x\">",
                                                        "<>", "input 1"}));
}

TEST_F(ToolRun, AProgramThatIsNotThereNeverStarts)
{
    const ProgramResult result = RunTool({"no-such-tool", "x"});
    EXPECT_FALSE(result.Started);
    EXPECT_FALSE(result.Succeeded());
}

TEST_F(ToolRun, AProgramPastTheTimeLimitIsKilledAndReaped)
{
    // exec puts sleep in the shell's own process, so the kill hits the sleeper and no child is
    // left behind.
    AddProgram("hangs", "printf 'started\\n'\nexec /bin/sleep 30\n");
    const ProgramResult result = RunTool({"hangs"}, std::chrono::milliseconds(300));
    EXPECT_TRUE(result.Started);
    EXPECT_EQ(result.ExitCode, -1);
    EXPECT_EQ(result.Output, "started\n");
    // A killed but uncollected program would still be a child, and waitpid would return its id or
    // 0. Failure with ECHILD shows that no child remains.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ToolRun, IsDoneWhenTheProgramExitsThoughItsChildHoldsTheOutputOpen)
{
    // The background sleep inherits standard output and holds it open for 15 seconds, so a runner
    // waiting for end of file would pass its 5 second limit. Its process id is printed so that the
    // test can end it.
    AddProgram("leaves-a-child", "/bin/sleep 15 2>/dev/null &\nprintf '%s\\ndone\\n' $!\n");
    const ProgramResult result = RunTool({"leaves-a-child"}, std::chrono::seconds(5));
    const std::vector<std::string> lines = result.Lines();
    ASSERT_EQ(lines.size(), 2u);
    kill(std::stoi(lines[0]), SIGKILL);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(lines[1], "done");
}

TEST_F(ToolRun, OutputLargerThanThePipeHoldsIsCollectedWhole)
{
    // Each line is 21 bytes, 420000 in all, far more than a Linux pipe holds by default. A runner
    // that read only after the exit would leave the script blocked in a write.
    AddProgram("talks", "i=0\nwhile [ $i -lt 20000 ]; do printf '%05d line of output\\n' $i; i=$((i+1)); done\n");
    const ProgramResult result = RunTool({"talks"});
    EXPECT_EQ(result.ExitCode, 0);
    const std::vector<std::string> lines = result.Lines();
    ASSERT_EQ(lines.size(), 20000u);
    EXPECT_EQ(lines.back(), "19999 line of output");
}

}  // namespace
