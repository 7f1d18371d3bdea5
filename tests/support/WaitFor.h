#pragma once
#include <chrono>
#include <functional>
#include <thread>

// Whether the condition comes true within the time, looked at ten times a second.
inline bool WaitFor(const std::function<bool()>& condition, int seconds)
{
    for (int look = 0; look < seconds * 10; ++look) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return condition();
}
