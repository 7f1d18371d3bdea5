/*
 * Runs small shell scripts through RunTool and checks what SetterOutcome::Of makes of each result.
 * The result carries how the run ended; the outcome sorts that into a kind of failure, and
 * Describe puts it into one line of text.
 */
#include "platform/desktop/SetterOutcome.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/process/ToolRunner.h"
#include "tests/support/ProgramsOnPath.h"

namespace {

using ToolRun = ProgramsOnPath;

// What the log says of a tool that did not do its work, read from the outcome the run comes to; its error
// output is kept, never passed on to ours.
TEST_F(ToolRun, SaysWhyARunFailed)
{
    // Describe quotes only the first of these two lines, while Errors keeps both.
    AddProgram("complains", "echo 'first complaint' >&2\necho 'second complaint' >&2\nexit 4\n");
    AddProgram("quiet", "exit 3\n");
    AddProgram("killed", "kill -9 $$\n");
    // exec turns the shell itself into sleep, so stopping the process leaves no child behind; 30
    // seconds is far past the 500 ms limit below.
    AddProgram("hangs", "exec /bin/sleep 30\n");
    // A file written this way has no execute bit, so it is found but cannot be started, unlike a
    // name that is not there at all.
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
        const ProgramResult result = RunTool({test.Program}, std::chrono::milliseconds(500));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << test.Program;
        EXPECT_FALSE(result.Succeeded()) << test.Program;
        const SetterOutcome outcome = SetterOutcome::Of({test.Program}, result);
        EXPECT_EQ(outcome.What, test.What) << test.Program;
        EXPECT_EQ(outcome.Tool, test.Program);
        EXPECT_EQ(outcome.Describe(), test.Failure);
    }
    EXPECT_EQ(RunTool({"complains"}).Errors, "first complaint\nsecond complaint\n");
}

}  // namespace
