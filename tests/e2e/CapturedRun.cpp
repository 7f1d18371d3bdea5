#include "tests/e2e/CapturedRun.h"

#include <sys/wait.h>

#include "tests/e2e/X11Session.h"
#include "tests/support/TempFolder.h"

CapturedRun RunCapturing(const std::string& program, const std::string& folder,
                         const std::vector<std::string>& environment, const std::vector<std::string>& arguments,
                         int seconds)
{
    // A shell started in the folder points the two streams at files of a folder of their own, then becomes
    // the program, which so runs in the folder and the environment it was given.
    const TempFolder streams;
    std::vector<std::string> shellArguments = {"-c", "out=$1 err=$2; shift 2; exec \"$0\" \"$@\" >\"$out\" 2>\"$err\"",
                                               program, streams.PathOf("output"), streams.PathOf("errors")};
    shellArguments.insert(shellArguments.end(), arguments.begin(), arguments.end());
    RunningProgram running(StartInFolder("/bin/sh", folder, environment, shellArguments));
    const int status = running.WaitForExit(seconds);
    CapturedRun run;
    if (status != -1 && WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    run.Output = FileText(streams.PathOf("output"));
    run.Errors = FileText(streams.PathOf("errors"));
    return run;
}
