#include "tests/e2e/desktops/PrivateBus.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/RunProgram.h"

PrivateBus::PrivateBus()
{
    // The daemon writes its address to the pipe once clients can connect.
    int ready[2];
    if (pipe(ready) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    daemon_ = StartProgram({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=" + std::to_string(ready[1])},
                           actions);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);

    char letter = 0;
    while (daemon_ > 0 && read(ready[0], &letter, 1) == 1 && letter != '\n')
        address_ += letter;
    close(ready[0]);
}

PrivateBus::~PrivateBus()
{
    if (daemon_ <= 0)
        return;
    kill(daemon_, SIGTERM);
    waitpid(daemon_, nullptr, 0);
}
