// The PNG and WebP decoders, and the reading of a JPEG's EXIF orientation, on any bytes: each decoder paints
// a thumbnail through the catalogue's sampling or returns our Exception; the orientation reader reads what it
// can.
#include "platform/pictures/ExifOrientation.h"
#include "platform/pictures/PngDecoder.h"
#include "platform/pictures/WebpDecoder.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/MemoryFile.h"

namespace {

void Read(const PictureDecoder& decoder, const AnsiString& file)
{
    TBitmap thumbnail;
    const SamplingPlan plan = [&](int width, int height) {
        thumbnail.SetSize(80, 60);
        return FittedSampling(width, height, 80, 60);
    };
    // A broken picture is reported to the user with the error returned; nothing more to check.
    static_cast<void>(decoder.Paint(file, thumbnail, plan, clBackground));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MemoryFile file(data, size);
    if (file.Name().empty())
        return 0;
    Read(PngDecoder, file.Name());
    Read(WebpDecoder, file.Name());
    ExifOrientation(file.Name());
    return 0;
}
