#include "platform/base/Clock.h"

#include <chrono>
#include <thread>

namespace {
bool manual = false;
std::int64_t manualNowMs = 0;

// The system's time read once and carried forward by the steady clock, so that a deadline neither stalls
// nor passes at once when someone sets the system's clock while the program runs.
std::int64_t SystemNowMs()
{
    using namespace std::chrono;
    static const auto wallAtStart = system_clock::now();
    static const auto steadyAtStart = steady_clock::now();
    return duration_cast<milliseconds>(wallAtStart.time_since_epoch() + (steady_clock::now() - steadyAtStart)).count();
}
}  // namespace

namespace Clock {

std::int64_t NowMs()
{
    if (manual)
        return manualNowMs;
    return SystemNowMs();
}

void SleepMs(std::int64_t milliseconds)
{
    if (milliseconds <= 0)
        return;
    if (manual)
        manualNowMs += milliseconds;
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetManual(std::int64_t nowMs)
{
    manual = true;
    manualNowMs = nowMs;
}

void Advance(std::int64_t milliseconds) { manualNowMs += milliseconds; }

void UseSystem() { manual = false; }

bool IsManual() { return manual; }

}  // namespace Clock
