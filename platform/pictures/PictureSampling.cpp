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

}  // namespace

PictureSampling FittedSampling(int pictureWidth, int pictureHeight, int paintWidth, int paintHeight)
{
    return {{0, 0}, FittedPositions(pictureHeight, paintHeight), FittedPositions(pictureWidth, paintWidth)};
}
