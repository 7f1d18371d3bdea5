/*
 * Runs a dbus-daemon for the object's lifetime, with the constructor blocking until the daemon
 * reports its address or closes the pipe.
 */
#include "tests/e2e/desktops/PrivateBus.h"

#include <unistd.h>

#include "tests/e2e/X11Session.h"

PrivateBus::PrivateBus(const std::vector<std::string>& environment, const std::vector<std::string>& launcher)
{
    // The daemon writes its address to the pipe once clients can connect.
    int ready[2];
    if (pipe(ready) != 0)
        return;
    std::vector<std::string> command = launcher;
    command.insert(command.end(), {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                   "--print-address=" + std::to_string(ready[1])});
    daemon_ = StartInFolder(command.front(), "/", environment, {command.begin() + 1, command.end()});
    // While this copy stayed open, a daemon that died silently would leave the loop below waiting
    // forever instead of at end-of-file.
    close(ready[1]);
    char letter = 0;
    while (read(ready[0], &letter, 1) == 1 && letter != '\n')
        address_ += letter;
    close(ready[0]);
}

PrivateBus::~PrivateBus() { Stop(daemon_); }
