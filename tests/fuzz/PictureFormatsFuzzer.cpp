// The PNG and WebP readers, and the reading of a JPEG's EXIF orientation, on any bytes: each reader paints a
// thumbnail through the catalogue's sampling or raises our Exception; the orientation reader reads what it can.
#include "jpeg/ExifOrientation.h"
#include "jpeg/JpegSampling.h"
#include "platform/vcl/graphics/PngReader.h"
#include "platform/vcl/graphics/WebpReader.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/MemoryFile.h"

namespace {

using Reader = void (*)(const AnsiString&, TBitmap&, const SamplingPlan&, TColor);

void Read(Reader reader, const AnsiString& file)
{
    TBitmap thumbnail;
    const SamplingPlan plan = [&](int width, int height) {
        thumbnail.SetSize(80, 60);
        return FittedSampling(width, height, 80, 60);
    };
    try {
        reader(file, thumbnail, plan, clBackground);
    } catch (const Exception&) {
        // A broken picture is reported to the user with this text; nothing more to check.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MemoryFile file(data, size);
    if (file.Name().empty())
        return 0;
    Read(PaintPngFile, file.Name());
    Read(PaintWebpFile, file.Name());
    ExifOrientation(file.Name());
    return 0;
}
