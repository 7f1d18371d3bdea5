#include "platform/pictures/JpegDecoder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/pictures/ExifOrientation.h"
#include "platform/pictures/JpegReading.h"
#include "platform/pictures/PictureOrientation.h"

namespace {

bool IsJpegStart(std::span<const std::uint8_t> firstBytes)
{
    return firstBytes.size() >= 3 && firstBytes[0] == 0xFF && firstBytes[1] == 0xD8 && firstBytes[2] == 0xFF;
}

// Paints the file as stored into the target through the plan, then reads on to the last row. Raises every
// error.
void PaintSampled(JpegReading& jpeg, const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan)
{
    jpeg.Start(fileName, false);
    const JDIMENSION height = jpeg.Info().output_height;
    const PictureSampling sampling = plan(static_cast<int>(jpeg.Info().output_width), static_cast<int>(height));
    // Byte offsets of the sampled columns in a decoded row.
    const std::size_t bytesPerPixel = jpeg.HasColorRows() ? 3 : 1;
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
        jpeg.ReadRow(static_cast<JDIMENSION>(lastRow));
        const JSAMPLE* row = jpeg.Row();
        if (jpeg.HasColorRows())
            for (const std::size_t offset : offsets)
                *out++ = PixelFromRGB(row[offset], row[offset + 1], row[offset + 2]);
        else
            for (const std::size_t offset : offsets)
                *out++ = PixelFromRGB(row[offset], row[offset], row[offset]);
    }
    if (height > 0 && lastRow < static_cast<int>(height) - 1)
        jpeg.ReadRow(height - 1);
}

// Paints the file upright, then finishes the decompression: painted once the rows are in the target, even
// when finishing fails after them.
PaintResult PaintJpeg(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor)
{
    PaintResult result;
    try {
        JpegReading jpeg;
        const StoredPainter paint = [&](TBitmap& stored, const SamplingPlan& storedPlan) {
            PaintSampled(jpeg, fileName, stored, storedPlan);
        };
        PaintUpright(paint, target, plan, ExifOrientation(fileName));
        result.Painted = true;
        jpeg.Finish();
    } catch (const Exception& error) {
        result.Error = error;
    }
    return result;
}

}  // namespace

const PictureDecoder JpegDecoder = {IsJpegStart, PaintJpeg};
