#include "jpeg/JpegPainter.h"

#include <algorithm>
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

void qvTJpeg::PaintSampled(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan)
{
    Start(fileName, false);
    const JDIMENSION height = DecompressInfo->output_height;
    const PictureSampling sampling = plan(static_cast<int>(DecompressInfo->output_width), static_cast<int>(height));
    // Byte offsets of the sampled columns in a decoded row.
    const std::size_t bytesPerPixel = ColorRows ? 3 : 1;
    std::vector<std::size_t> offsets(sampling.Columns.size());
    std::ranges::transform(sampling.Columns, offsets.begin(),
                           [&](int column) { return bytesPerPixel * static_cast<std::size_t>(column); });

    int lastRow = -1;
    for (std::size_t i = 0; i < sampling.Rows.size(); ++i) {
        const int y = sampling.Origin.Y + static_cast<int>(i);
        TPixel* out = target.ScanLine(y) + sampling.Origin.X;
        if (sampling.Rows[i] == lastRow) {
            // A row shown again is copied from where it was just painted.
            std::copy_n(target.ScanLine(y - 1) + sampling.Origin.X, offsets.size(), out);
            continue;
        }
        lastRow = sampling.Rows[i];
        ReadRow(static_cast<JDIMENSION>(lastRow));
        const JSAMPLE* row = RowBuffer[0];
        if (ColorRows)
            for (const std::size_t offset : offsets)
                *out++ = PixelFromRGB(row[offset], row[offset + 1], row[offset + 2]);
        else
            for (const std::size_t offset : offsets)
                *out++ = PixelFromRGB(row[offset], row[offset], row[offset]);
    }
    if (height > 0 && lastRow < static_cast<int>(height) - 1)
        ReadRow(height - 1);
}
