// The decoder starts one worker a core this process may run on, and never more than a few: what each worker
// holds while decoding would otherwise make a large catalogue's memory grow with the machine.
#include "catalogue/ThumbnailDecoder.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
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

namespace {

// The workers' decodes share one budget: of decodes that each hold two fifths of it, no more than two run at
// once. There is a file for each worker, and each decode waits, holding its share, until every file's decode has
// begun (the others then wait for their shares) or a third runs beside it, so that without the budget three would
// be seen together wherever three workers run. (With more files than workers the two inside would wait for ever
// for decodes that no worker is free to begin.)
TEST(DecoderWorkers, DecodeSideBySideWithinTheirMemoryBudget)
{
    cpu_set_t cores;
    ASSERT_EQ(sched_getaffinity(0, sizeof cores, &cores), 0);
    if (CPU_COUNT(&cores) < 3)
        GTEST_SKIP() << "three workers are needed to see a third decode";
    const std::vector<AnsiString> files(static_cast<std::size_t>(std::min(CPU_COUNT(&cores), 12)), "picture.png");
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t begun = 0;
    std::size_t inside = 0;
    std::size_t mostInside = 0;
    {
        ThumbnailDecoder decoder(files, [&](const AnsiString&) {
            {
                const std::lock_guard lock(mutex);
                ++begun;
            }
            changed.notify_all();
            const PictureMemoryHold share(ThumbnailDecoder::MemoryBudget / 5 * 2);
            std::unique_lock lock(mutex);
            mostInside = std::max(mostInside, ++inside);
            changed.notify_all();
            changed.wait(lock, [&] { return begun == files.size() || inside >= 3; });
            --inside;
            return DecodedPicture{};
        });
        for (std::size_t i = 0; i < files.size(); ++i)
            (void)decoder.Take(i);
    }
    EXPECT_EQ(mostInside, 2u);
}

// Blocks from 256 KiB up are given back to the system as they are freed, whatever the largest block freed
// before: the C library would otherwise raise its threshold to that block's size, and each worker would keep
// its largest decode's few megabytes to the end.
TEST(DecoderWorkers, GiveBlocksFrom256KiBBackToTheSystemWhenFreed)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator stands in for the C library's";
#endif
    const std::vector<AnsiString> noFiles;
    const ThumbnailDecoder decoder(noFiles, [](const AnsiString&) { return DecodedPicture{}; });
    // Pointers the compiler cannot see unused, so that it keeps each allocation.
    static void* volatile kept = nullptr;
    kept = std::malloc(std::size_t{8} << 20);
    std::free(kept);
    const auto mapped = [](std::size_t bytes) {
        const std::size_t before = mallinfo2().hblkhd;
        kept = std::malloc(bytes);
        const std::size_t after = mallinfo2().hblkhd;
        std::free(kept);
        return after > before;
    };
    EXPECT_TRUE(mapped(260 * 1024)) << "a block just above 256 KiB";
    EXPECT_FALSE(mapped(250 * 1024)) << "a block just below 256 KiB";
}

}  // namespace
