// The BMP loader of the bitmap class, on any bytes.
#include <algorithm>
#include <cstdlib>

#include "platform/base/Classes.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TMemoryStream stream;
    stream.WriteBuffer(data, static_cast<std::int64_t>(size));
    stream.SetPosition(0);
    TBitmap bitmap;
    try {
        bitmap.LoadFromStream(&stream);
    } catch (const Exception&) {
        return 0;
    }
    if (bitmap.Empty())
        return 0;
    // What loads is whole: saved and loaded again, it gives back every pixel.
    TMemoryStream saved;
    bitmap.SaveToStream(&saved);
    saved.SetPosition(0);
    TBitmap again;
    again.LoadFromStream(&saved);
    if (again.Width() != bitmap.Width() || again.Height() != bitmap.Height())
        std::abort();
    for (int y = 0; y < bitmap.Height(); ++y)
        if (!std::equal(bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.Width(), again.ScanLine(y)))
            std::abort();
    return 0;
}
