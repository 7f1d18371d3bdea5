// A JPEG XL decode takes the cores of the program shared among the JPEG XL decodes running with it, no more
// threads than its picture has groups of 256 x 256 pixels, and always one at least; a decode that ends gives
// its share back.
#include "platform/pictures/JpegXlThreads.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <optional>

namespace {

constexpr std::uint64_t TwelveMegapixels = 4000 * 3000;

TEST(JpegXlThreads, ADecodeAloneTakesEveryCoreUpToItsGroups)
{
    struct Case {
        std::uint64_t Pixels;
        std::size_t Cores;
        std::size_t Threads;
    };
    const Case cases[] = {
        {TwelveMegapixels, 8, 8}, {TwelveMegapixels, 1, 1}, {80 * 60, 8, 1}, {256 * 256, 8, 1},
        {256 * 256 + 1, 8, 2},    {3 * 256 * 256, 8, 3},    {0, 8, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpegXlDecodeThreads(c.Pixels, c.Cores).Count(), c.Threads) << c.Pixels << " pixels on " << c.Cores;
}

TEST(JpegXlThreads, DecodesAtOnceShareTheCoresAndGiveThemBackWhenTheyEnd)
{
    std::optional<JpegXlDecodeThreads> first(std::in_place, TwelveMegapixels, 8);
    EXPECT_EQ(first->Count(), 8u);
    {
        const JpegXlDecodeThreads second(TwelveMegapixels, 8);
        EXPECT_EQ(second.Count(), 4u);
        const JpegXlDecodeThreads third(TwelveMegapixels, 8);
        EXPECT_EQ(third.Count(), 2u);
        EXPECT_EQ(JpegXlDecodeThreads(TwelveMegapixels, 2).Count(), 1u) << "four decodes on two cores";
    }
    EXPECT_EQ(JpegXlDecodeThreads(TwelveMegapixels, 8).Count(), 4u) << "beside the first alone";
    first.reset();
    EXPECT_EQ(JpegXlDecodeThreads(TwelveMegapixels, 8).Count(), 8u);
}

// Under taskset -c with two cores, on a machine of more.
TEST(JpegXlThreads, TheProgramsCoresAreThoseItMayRunOn)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(JpegXlDecodeThreads(TwelveMegapixels).Count(), static_cast<std::size_t>(CPU_COUNT(&all)));
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu)
        if (CPU_ISSET(cpu, &all))
            CPU_SET(cpu, &two);
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const std::size_t onTwo = JpegXlDecodeThreads(TwelveMegapixels).Count();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(onTwo, static_cast<std::size_t>(CPU_COUNT(&two)));
}

}  // namespace
