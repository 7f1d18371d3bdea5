#pragma once
#include <chrono>
#include <functional>
#include <thread>

// Whether the condition comes true within the time, looked at ten times per second or as often as a slow look
// allows.
inline bool WaitFor(const std::function<bool()>& condition, int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return condition();
}
