/*
 * Runs small shell scripts through RunTool and checks what comes back: whether the program
 * started, its exit status, its output and its error text. The fixture points PATH at a temporary
 * folder, so a script written there is found by its bare name. The last test also turns each
 * result into a SetterOutcome and checks the kind of failure and the sentence describing it.
 */
#include "platform/win/ToolRunner.h"
#include "platform/win/wallpaper/SetterOutcome.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>

#include "tests/support/InTempFolder.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ShellTool.h"

namespace {

// Programs written by the test into a folder that is the whole of PATH.
class ToolRun : public InTempFolder {
protected:
    // With no system folder on PATH, the scripts must keep to shell built-ins and absolute paths
    // such as /bin/sleep.
    ToolRun() { environment_.Set("PATH", folder_.Path()); }

    void AddProgram(const std::string& name, const std::string& body) const
    {
        WriteShellTool(folder_.PathOf(name), body);
    }

    ScopedEnvironment environment_;
};

TEST_F(ToolRun, HandsOverTheArgumentsAsTheyAreAndCollectsOutputAndStatus)
{
    // The brackets around each argument would show any splitting or expansion on the way. At the
    // end of input read returns 1, hence "input 1".
    AddProgram("echo-arguments", "for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done\n"
                                 "read -r line; printf 'input %s\\n' \"$?\"\nexit 3\n");
    const ToolResult result = RunTool({"echo-arguments", "two words", "-n", "'$(echo no)'", "*", "Żółć \"x\"", ""});
    EXPECT_TRUE(result.Started);
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_FALSE(result.Succeeded());
    // The input is empty: read meets its end at once.
    EXPECT_EQ(result.Lines(), (std::vector<std::string>{"<two words>", "<-n>", "<'$(echo no)'>", "<*>", "<Żółć \"x\">",
                                                        "<>", "input 1"}));
}

TEST_F(ToolRun, AProgramThatIsNotThereNeverStarts)
{
    const ToolResult result = RunTool({"no-such-tool", "x"});
    EXPECT_FALSE(result.Started);
    EXPECT_FALSE(result.Succeeded());
}

TEST_F(ToolRun, AProgramPastTheTimeLimitIsKilledAndReaped)
{
    // exec puts sleep in the shell's place, so the process killed is the sleeper itself and no
    // child is left holding the output open.
    AddProgram("hangs", "printf 'started\\n'\nexec /bin/sleep 30\n");
    const ToolResult result = RunTool({"hangs"}, std::chrono::milliseconds(300));
    EXPECT_TRUE(result.Started);
    EXPECT_EQ(result.ExitCode, -1);
    EXPECT_EQ(result.Output, "started\n");
    // ECHILD means this process has no children left, so the killed program has been waited for
    // and is no zombie.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ToolRun, IsDoneWhenTheProgramExitsThoughItsChildHoldsTheOutputOpen)
{
    // The background sleep inherits the script's output and keeps the pipe open for 15 seconds;
    // waiting for the end of output would run into the 5-second limit. The script prints the
    // sleeper's process number so that the test can end it.
    AddProgram("leaves-a-child", "/bin/sleep 15 2>/dev/null &\nprintf '%s\\ndone\\n' $!\n");
    const ToolResult result = RunTool({"leaves-a-child"}, std::chrono::seconds(5));
    const std::vector<std::string> lines = result.Lines();
    ASSERT_EQ(lines.size(), 2u);
    kill(std::stoi(lines[0]), SIGKILL);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(lines[1], "done");
}

TEST_F(ToolRun, OutputLargerThanThePipeHoldsIsCollectedWhole)
{
    // Each line is 21 bytes with its newline, 420,000 in all, while a Linux pipe holds 65,536 by
    // default. The script would block unless its output is read while it runs.
    AddProgram("talks", "i=0\nwhile [ $i -lt 20000 ]; do printf '%05d line of output\\n' $i; i=$((i+1)); done\n");
    const ToolResult result = RunTool({"talks"});
    EXPECT_EQ(result.ExitCode, 0);
    const std::vector<std::string> lines = result.Lines();
    ASSERT_EQ(lines.size(), 20000u);
    EXPECT_EQ(lines.back(), "19999 line of output");
}

// What the log says of a tool that did not do its work, read from the outcome the run comes to; its error
// output is kept, never passed on to ours.
TEST_F(ToolRun, SaysWhyARunFailed)
{
    AddProgram("complains", "echo 'first complaint' >&2\necho 'second complaint' >&2\nexit 4\n");
    AddProgram("quiet", "exit 3\n");
    // $$ is the shell's own process number, so this script ends by a signal and has no exit status
    // to report.
    AddProgram("killed", "kill -9 $$\n");
    AddProgram("hangs", "exec /bin/sleep 30\n");
    // Written without execute permission: the file is there but cannot be started, which must be
    // told apart from no-such-tool.
    std::ofstream(folder_.PathOf("not-executable")) << "#!/bin/sh\n";
    using Result = SetterOutcome::Result;
    const struct {
        const char* Program;
        Result What;
        std::string Failure;
    } cases[] = {
        {"complains", Result::Refused, "complains exited with status 4: first complaint"},
        {"quiet", Result::Refused, "quiet exited with status 3"},
        {"killed", Result::Refused, "killed was ended by a signal"},
        {"hangs", Result::TimedOut, "hangs timed out and was stopped"},
        {"no-such-tool", Result::NotFound, "no-such-tool was not found"},
        {"not-executable", Result::CannotStart, "not-executable could not be started: Permission denied"},
    };
    for (const auto& test : cases) {
        testing::internal::CaptureStderr();
        const ToolResult result = RunTool({test.Program}, std::chrono::milliseconds(500));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << test.Program;
        EXPECT_FALSE(result.Succeeded()) << test.Program;
        const SetterOutcome outcome = SetterOutcome::Of({test.Program}, result);
        EXPECT_EQ(outcome.What, test.What) << test.Program;
        EXPECT_EQ(outcome.Tool, test.Program);
        EXPECT_EQ(outcome.Describe(), test.Failure);
    }
    // The description quotes just the first line of the complaint; Errors keeps both.
    EXPECT_EQ(RunTool({"complains"}).Errors, "first complaint\nsecond complaint\n");
}

}  // namespace
