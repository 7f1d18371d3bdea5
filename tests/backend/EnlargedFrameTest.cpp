/*
 * Checks the enlarging of a frame by a whole factor, and that factor 1 hands back the caller's own
 * pixels without a copy.
 */
#include "platform/backend/EnlargedFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using backend::EnlargedFrame;
using backend::Frame;

// Two columns, three rows: every pixel its own colour.
const std::vector<std::uint32_t> small{0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112};

TEST(EnlargedFrameTest, RepeatsEveryPixelAsASquareBlock)
{
    const EnlargedFrame enlarged(Frame{small.data(), 2, 3}, 3);
    const Frame frame = enlarged.AsFrame();
    ASSERT_EQ(frame.Width, 6);
    ASSERT_EQ(frame.Height, 9);
    // Dividing by 3 leads back to the source: 4,7 lies in column 1 of row 2, which is small[2 * 2
    // + 1], the sixth pixel.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(frame.Pixels[y * 6 + x], small[(y / 3) * 2 + x / 3]) << "at " << x << "," << y;
}

TEST(EnlargedFrameTest, AtOneIsTheFrameItself)
{
    const EnlargedFrame same(Frame{small.data(), 2, 3}, 1);
    // The pointer itself is compared, so small has to outlive the enlarged frame.
    EXPECT_EQ(same.AsFrame().Pixels, small.data());
    EXPECT_EQ(same.AsFrame().Width, 2);
    EXPECT_EQ(same.AsFrame().Height, 3);
    EXPECT_TRUE(EnlargedFrame(Frame{}, 2).AsFrame().IsEmpty());
}

}  // namespace
