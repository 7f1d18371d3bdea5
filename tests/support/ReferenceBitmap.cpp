/*
 * Builds expected pictures and compares them with actual ones. A decoded file becomes a bitmap,
 * which can then be resampled to another size, and the comparison turns any mismatch into a
 * message gtest can print.
 */
#include "tests/support/ReferenceBitmap.h"

#include <cstdint>
#include <cstdlib>

#include "tests/support/ReferenceDecoder.h"

namespace {

// Maps a target position to a source one along one axis. From 100 to 30 the step is 3, so position
// 29 reads 87 and the source past it goes unused. From 2 to 5 the step is 0, and positions 0 to 4
// read 0, 0, 0, 1, 1. The size must not be zero.
int FittedSource(int sourceSize, int size, int position)
{
    const int step = sourceSize / size;
    return step > 0 ? position * step : static_cast<int>(std::int64_t{position} * sourceSize / size);
}

}  // namespace

std::unique_ptr<TBitmap> ReferenceBitmap(const std::string& path)
{
    const DecodedJpeg decoded = ReferenceDecode(path);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(decoded.Width, decoded.Height);
    for (int y = 0; y < decoded.Height; ++y)
        for (int x = 0; x < decoded.Width; ++x)
            bitmap->ScanLine(y)[x] = decoded.Rgb(x, y);
    return bitmap;
}

std::unique_ptr<TBitmap> ReferenceFitted(const TBitmap& picture, int width, int height)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->ScanLine(y)[x] =
                picture.ScanLine(FittedSource(picture.Height(), height, y))[FittedSource(picture.Width(), width, x)];
    return bitmap;
}

testing::AssertionResult PixelsWithin(const TBitmap& expected, const TBitmap& actual, int levels)
{
    // Checked first, because the loops below use the expected size to index both bitmaps.
    if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
        return testing::AssertionFailure() << "size " << actual.Width() << " x " << actual.Height() << ", expected "
                                           << expected.Width() << " x " << expected.Height();
    int differing = 0;
    testing::Message first;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x) {
            const TPixel a = expected.ScanLine(y)[x];
            const TPixel b = actual.ScanLine(y)[x];
            // Exactly the same word where no difference is allowed, the unused top byte included.
            bool close = levels > 0 || a == b;
            // Compares the three colour bytes separately; with a tolerance, the top byte is
            // ignored.
            for (int shift : {0, 8, 16})
                close = close && std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) <= levels;
            // The increment runs for each differing pixel, but only the first is described.
            if (!close && differing++ == 0)
                first << "(" << x << ", " << y << "): " << std::hex << b << ", expected " << a;
        }
    if (differing == 0)
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure() << differing << " pixels differ";
    if (levels > 0)
        failure << " by more than " << levels;
    return failure << ", the first at " << first;
}

testing::AssertionResult SamePixels(const TBitmap& expected, const TBitmap& actual)
{
    return PixelsWithin(expected, actual, 0);
}
