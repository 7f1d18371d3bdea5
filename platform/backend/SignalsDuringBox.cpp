#include "platform/backend/SignalsDuringBox.h"

#include <signal.h>

#include <array>

namespace backend {
namespace {

constexpr std::array<int, 2> endingSignals{SIGTERM, SIGINT};

// Ends the program by the signal itself, so that whoever sent it sees it so.
void EndNow(int signal)
{
    ::signal(signal, SIG_DFL);
    raise(signal);
}

// SDL's handlers, put back when the box closes.
std::array<struct sigaction, endingSignals.size()> saved;

}  // namespace

SignalsDuringBox::SignalsDuringBox()
{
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
