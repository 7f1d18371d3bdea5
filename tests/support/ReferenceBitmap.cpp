#include "tests/support/ReferenceBitmap.h"

#include <cstdint>

#include "tests/support/ReferenceDecoder.h"

namespace {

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

testing::AssertionResult SamePixels(const TBitmap& expected, const TBitmap& actual)
{
    if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
        return testing::AssertionFailure() << "size " << actual.Width() << " x " << actual.Height() << ", expected "
                                           << expected.Width() << " x " << expected.Height();
    int differing = 0;
    testing::Message first;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (expected.ScanLine(y)[x] != actual.ScanLine(y)[x] && differing++ == 0)
                first << "(" << x << ", " << y << "): " << std::hex << actual.ScanLine(y)[x] << ", expected "
                      << expected.ScanLine(y)[x];
    if (differing == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ, the first at " << first;
}
