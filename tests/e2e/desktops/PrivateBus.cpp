#include "tests/e2e/desktops/PrivateBus.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "tests/e2e/X11Session.h"

namespace {

// How long the daemon may take to listen, on a loaded machine.
constexpr auto startsWithin = std::chrono::seconds(30);

}  // namespace

PrivateBus::PrivateBus(const std::vector<std::string>& environment, const std::vector<std::string>& launcher)
{
    // The daemon writes its address to the pipe once clients can connect; a daemon that neither does nor
    // ends within the time leaves the address empty.
    int ready[2];
    if (pipe(ready) != 0)
        return;
    std::vector<std::string> command = launcher;
    command.insert(command.end(), {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                   "--print-address=" + std::to_string(ready[1])});
    daemon_ = StartInFolder(command.front(), "/", environment, {command.begin() + 1, command.end()});
    close(ready[1]);
    const auto deadline = std::chrono::steady_clock::now() + startsWithin;
    std::string line;
    char letter = 0;
    pollfd pipe = {ready[0], POLLIN, 0};
    while (letter != '\n') {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&pipe, 1, static_cast<int>(left.count())) != 1 || read(ready[0], &letter, 1) != 1)
            break;
        line += letter;
    }
    close(ready[0]);
    if (letter == '\n')
        address_ = line.substr(0, line.size() - 1);
}

PrivateBus::~PrivateBus() { Stop(daemon_); }
