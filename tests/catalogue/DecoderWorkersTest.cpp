// The decoder starts one worker a core this process may run on, and never more than a few: what each worker
// holds while decoding would otherwise make a large catalogue's memory grow with the machine.
#include "catalogue/ThumbnailDecoder.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace {

// How many workers a decoder of many files starts, on the cores this thread may run on.
int WorkersStarted()
{
    const std::vector<AnsiString> files(64, "missing.jpg");
    int started = 0;
    const ThumbnailDecoder decoder(
        files, [](const AnsiString&) { return DecodedPicture{}; },
        [&](std::function<void()> work) {
            ++started;
            return std::thread(std::move(work));
        });
    return started;
}

TEST(DecoderWorkers, AreOneACoreTheProcessMayUseAndAtMostTwelve)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(WorkersStarted(), std::min(CPU_COUNT(&all), 12));

    // As under taskset -c with one core.
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int onOneCore = WorkersStarted();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(onOneCore, 1);
}

}  // namespace
