/*
 * Spawns child processes through posix_spawnp and tells whether a program is executable.
 * RunProgram ties a pipe to the child's standard output, reads it to the end and only then waits
 * for the exit status. That order matters: a child with more output than the pipe holds would
 * block while its parent waited for it.
 */
#include "tests/support/RunProgram.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

extern char** environ;

pid_t StartProgram(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t& actions)
{
    // The pointers borrow from `arguments`, which must hold at least the program's name, as
    // argv[0] is what gets looked up.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return -1;
    return child;
}

ProgramResult RunProgram(const std::vector<std::string>& arguments)
{
    int output[2];
    if (pipe(output) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    const pid_t child = StartProgram(arguments, actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end has to go, or read would never see the end of the output.
    close(output[1]);

    ProgramResult result;
    char buffer[4096];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        result.Output.append(buffer, static_cast<std::size_t>(got));
    close(output[0]);
    if (child < 0)
        return {};
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status))
        result.ExitCode = WEXITSTATUS(status);
    return result;
}

bool CanRun(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0;
    // With PATH unset there are no folders to search, so the answer is false.
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}
