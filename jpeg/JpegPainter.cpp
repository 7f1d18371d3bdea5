#include "jpeg/JpegPainter.h"

#include <climits>
#include <vector>

namespace {

// A paint size in whole pixels: truncated toward zero, and 0 for sizes that are no size at all.
int WholePixels(double size)
{
    if (!(size >= 1.0))
        return 0;
    return size >= INT_MAX ? INT_MAX : static_cast<int>(size);
}

// The source row or column shown at `position` of `paintSize`. A picture at least as large as the paint
// size is sampled at whole steps, its right and bottom remainders unseen; a smaller one is spread out by
// nearest neighbour rather than repeating its first pixel.
JDIMENSION SourcePosition(JDIMENSION sourceSize, int paintSize, int position)
{
    const JDIMENSION step = sourceSize / static_cast<JDIMENSION>(paintSize);
    if (step > 0)
        return static_cast<JDIMENSION>(position) * step;
    return static_cast<JDIMENSION>(std::uint64_t{sourceSize} * static_cast<std::uint64_t>(position) /
                                   static_cast<std::uint64_t>(paintSize));
}

}  // namespace

bool qvTJpeg::Decode(const AnsiString& fileName)
{
    const bool decoded = TJpeg::Decode(fileName);
    PaintWidth = DecompressInfo->output_width;
    PaintHeight = DecompressInfo->output_height;
    return decoded;
}

void qvTJpeg::PaintBitmap(TBitmap* bitmap)
{
    const int width = WholePixels(PaintWidth);
    const int height = WholePixels(PaintHeight);
    bitmap->SetWidth(width);
    bitmap->SetHeight(height);
    if (width > 0 && height > 0) {
        const JDIMENSION sourceWidth = DecompressInfo->output_width;
        const JDIMENSION sourceHeight = DecompressInfo->output_height;
        const std::size_t bytesPerPixel = ColorRows ? 3 : 1;
        std::vector<std::size_t> columnOffsets(static_cast<std::size_t>(width));
        for (int x = 0; x < width; ++x)
            columnOffsets[static_cast<std::size_t>(x)] = bytesPerPixel * SourcePosition(sourceWidth, width, x);
        for (int y = 0; y < height; ++y) {
            const JSAMPLE* source = WholeImageRow(SourcePosition(sourceHeight, height, y), false);
            TPixel* target = bitmap->ScanLine(y);
            for (const std::size_t offset : columnOffsets) {
                const JSAMPLE* pixel = source + offset;
                *target++ = ColorRows ? PixelFromRGB(pixel[2], pixel[1], pixel[0])
                                      : PixelFromRGB(pixel[0], pixel[0], pixel[0]);
            }
        }
    }
    FinishDecompress();
}
