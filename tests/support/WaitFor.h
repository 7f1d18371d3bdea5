#pragma once
#include <chrono>
#include <functional>
#include <thread>

// Whether the condition comes true within the time, looked at ten times a second (less often where looking
// takes longer); the time is the clock's, however long each look takes.
inline bool WaitFor(const std::function<bool()>& condition, int seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return condition();
}
