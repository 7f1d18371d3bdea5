#include "platform/backend/SignalsDuringBox.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace backend {
namespace {

constexpr std::array<int, 2> endingSignals{SIGTERM, SIGINT};

// Where the kernel lists the children of the thread that shows the box, the box's helpers among them; made
// before the box, read in the handler.
char childrenList[64];

// Sends the signal to every child in the list, decimal numbers separated by spaces, with only the calls that
// are safe in a handler.
void PassToChildren(int signal)
{
    const int file = open(childrenList, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    pid_t child = 0;
    char buffer[256];
    for (ssize_t got; (got = read(file, buffer, sizeof buffer)) > 0;)
        for (ssize_t index = 0; index < got; ++index) {
            if (buffer[index] >= '0' && buffer[index] <= '9') {
                child = child * 10 + (buffer[index] - '0');
            } else if (child > 0) {
                kill(child, signal);
                child = 0;
            }
        }
    if (child > 0)
        kill(child, signal);
    close(file);
}

// Ends the program by the signal itself, so that whoever sent it sees it so.
void EndNow(int signal)
{
    PassToChildren(signal);
    ::signal(signal, SIG_DFL);
    raise(signal);
}

// SDL's handlers, put back when the box closes.
std::array<struct sigaction, endingSignals.size()> saved;

}  // namespace

SignalsDuringBox::SignalsDuringBox()
{
    std::snprintf(childrenList, sizeof childrenList, "/proc/self/task/%d/children", static_cast<int>(gettid()));
    struct sigaction ending {};
    ending.sa_handler = EndNow;
    sigemptyset(&ending.sa_mask);
    for (std::size_t index = 0; index < endingSignals.size(); ++index)
        sigaction(endingSignals[index], &ending, &saved[index]);
}

SignalsDuringBox::~SignalsDuringBox()
{
    for (std::size_t index = 0; index < endingSignals.size(); ++index)
        sigaction(endingSignals[index], &saved[index], nullptr);
}

}  // namespace backend
