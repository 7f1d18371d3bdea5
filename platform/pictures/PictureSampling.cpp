#include "platform/pictures/PictureSampling.h"

#include <cstddef>
#include <cstdint>

namespace {

// The source row or column shown at `position` of `paintSize`.
int FittedPosition(int sourceSize, int paintSize, int position)
{
    const int step = sourceSize / paintSize;
    if (step > 0)
        return position * step;
    return static_cast<int>(std::int64_t{sourceSize} * position / paintSize);
}

std::vector<int> FittedPositions(int sourceSize, int paintSize)
{
    std::vector<int> positions(static_cast<std::size_t>(paintSize));
    for (int i = 0; i < paintSize; ++i)
        positions[static_cast<std::size_t>(i)] = FittedPosition(sourceSize, paintSize, i);
    return positions;
}

// The factor that brings `sourceSize` to `paintSize`; 1 for a picture of no size.
double Scale(int sourceSize, int paintSize) { return sourceSize > 0 ? double(paintSize) / sourceSize : 1.0; }

}  // namespace

PictureSampling FittedSampling(int pictureWidth, int pictureHeight, int paintWidth, int paintHeight)
{
    return {.Origin = {0, 0},
            .Rows = FittedPositions(pictureHeight, paintHeight),
            .Columns = FittedPositions(pictureWidth, paintWidth),
            .ScaleX = Scale(pictureWidth, paintWidth),
            .ScaleY = Scale(pictureHeight, paintHeight),
            .Cut = {0, 0}};
}
