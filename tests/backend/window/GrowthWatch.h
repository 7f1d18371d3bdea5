#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// Watches one row of the screen from an X connection of its own, as fast as the server answers, while a
// window grows and shrinks, and counts the looks at which the window was at its grown height but the row
// did not show what it should.
class GrowthWatch {
public:
    struct Point {
        int X = 0;
        int Y = 0;
    };
    struct Seen {
        int Grown = 0;
        int Stale = 0;
    };

    // The row starts at the point of the screen and is as long as the pixels it should show (0x00RRGGBB).
    GrowthWatch(const std::string& display, unsigned long window, int grownHeight, Point rowStart,
                std::vector<std::uint32_t> expected);
    ~GrowthWatch();
    GrowthWatch(const GrowthWatch&) = delete;
    GrowthWatch& operator=(const GrowthWatch&) = delete;

    Seen Stop();
    // How many looks so far found the window at its grown height, read while it watches.
    int GrownLooks() const { return grownLooks_; }

private:
    void Watch(const std::string& display, unsigned long window, int grownHeight, Point rowStart);

    const std::vector<std::uint32_t> expected_;
    std::atomic<bool> stop_ = false;
    Seen seen_;
    std::atomic<int> grownLooks_ = 0;
    std::thread watcher_;
};
