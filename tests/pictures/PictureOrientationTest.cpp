// A turned picture is painted upright, pixel for pixel as the EXIF orientation values define the turn, through
// any sampling: its own size, and a sampling that repeats rows and columns at an offset in a larger target.
#include "platform/pictures/PictureOrientation.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int StoredWidth = 7;
constexpr int StoredHeight = 5;

TPixel Marker(int x, int y)
{
    return PixelFromRGB(static_cast<std::uint8_t>(10 + x), static_cast<std::uint8_t>(20 + y), 99);
}

// The stored pixel that EXIF's orientation value shows at upright (x, y): where the upright picture's row 0
// and column 0 lie in the stored one.
using StoredOf = std::function<TPoint(int x, int y)>;
struct TurnCase {
    int Value;
    bool Turned;  // the upright picture is StoredHeight wide
    StoredOf Stored;
};

const int W = StoredWidth;
const int H = StoredHeight;
const TurnCase Turns[] = {
    {1, false,
     [](int x, int y) {
         return TPoint{x, y};
     }},
    {2, false,
     [](int x, int y) {
         return TPoint{W - 1 - x, y};
     }},
    {3, false,
     [](int x, int y) {
         return TPoint{W - 1 - x, H - 1 - y};
     }},
    {4, false,
     [](int x, int y) {
         return TPoint{x, H - 1 - y};
     }},
    {5, true,
     [](int x, int y) {
         return TPoint{y, x};
     }},
    {6, true,
     [](int x, int y) {
         return TPoint{y, H - 1 - x};
     }},
    {7, true,
     [](int x, int y) {
         return TPoint{W - 1 - y, H - 1 - x};
     }},
    {8, true,
     [](int x, int y) {
         return TPoint{W - 1 - y, x};
     }},
};

// Paints the stored picture through the plan, as a decoder does, checking that it only ever reads on.
void PaintStored(TBitmap& target, const SamplingPlan& plan)
{
    const PictureSampling sampling = plan(StoredWidth, StoredHeight);
    for (std::size_t i = 0; i < sampling.Rows.size(); ++i) {
        if (i > 0)
            ASSERT_LE(sampling.Rows[i - 1], sampling.Rows[i]) << "a row above one already read";
        for (std::size_t j = 0; j < sampling.Columns.size(); ++j)
            target.ScanLine(sampling.Origin.Y + static_cast<int>(i))[sampling.Origin.X + static_cast<int>(j)] =
                Marker(sampling.Columns[j], sampling.Rows[i]);
    }
}

TEST(PictureOrientation, EveryValuePaintsTheUprightPictureAtItsOwnSize)
{
    for (const TurnCase& turn : Turns) {
        TBitmap target;
        int askedWidth = 0, askedHeight = 0;
        const SamplingPlan ownSize = [&](int width, int height) {
            askedWidth = width;
            askedHeight = height;
            target.SetSize(width, height);
            PictureSampling sampling;
            for (int y = 0; y < height; ++y)
                sampling.Rows.push_back(y);
            for (int x = 0; x < width; ++x)
                sampling.Columns.push_back(x);
            return sampling;
        };
        PaintUpright(PaintStored, target, ownSize, PictureOrientation::FromExif(turn.Value));
        ASSERT_EQ(askedWidth, turn.Turned ? H : W) << turn.Value;
        ASSERT_EQ(askedHeight, turn.Turned ? W : H) << turn.Value;
        for (int y = 0; y < askedHeight; ++y)
            for (int x = 0; x < askedWidth; ++x) {
                const TPoint stored = turn.Stored(x, y);
                ASSERT_EQ(target.ScanLine(y)[x], Marker(stored.X, stored.Y)) << turn.Value << " at " << x << ", " << y;
            }
    }
}

TEST(PictureOrientation, EveryValueFollowsASamplingWithRepeatsAtAnOffset)
{
    const std::vector<int> rows = {0, 0, 2, 4};
    const std::vector<int> columns = {1, 1, 2, 4};
    for (const TurnCase& turn : Turns) {
        TBitmap target;
        target.SetSize(10, 9);
        const SamplingPlan sampled = [&](int, int) { return PictureSampling{{3, 2}, rows, columns}; };
        PaintUpright(PaintStored, target, sampled, PictureOrientation::FromExif(turn.Value));
        for (int y = 0; y < target.Height(); ++y)
            for (int x = 0; x < target.Width(); ++x) {
                const bool inside = x >= 3 && x < 7 && y >= 2 && y < 6;
                const TPixel expected =
                    inside ? [&] {
                        const TPoint stored = turn.Stored(columns[static_cast<std::size_t>(x - 3)],
                                                          rows[static_cast<std::size_t>(y - 2)]);
                        return Marker(stored.X, stored.Y);
                    }()
                           : ColorToPixel(clWhite);
                ASSERT_EQ(target.ScanLine(y)[x], expected) << turn.Value << " at " << x << ", " << y;
            }
    }
}

TEST(PictureOrientation, ValuesOutsideOneToEightAreUpright)
{
    for (const int value : {0, 9, -1, 65535})
        EXPECT_TRUE(PictureOrientation::FromExif(value).Upright()) << value;
}

}  // namespace
