// The PNG and WebP readers, and the reading of a JPEG's EXIF orientation, on any bytes: each reader paints a
// thumbnail through the catalogue's sampling or raises our Exception; the orientation reader reads what it can.
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "jpeg/ExifOrientation.h"
#include "jpeg/JpegSampling.h"
#include "platform/vcl/graphics/PngReader.h"
#include "platform/vcl/graphics/WebpReader.h"
#include "tests/fuzz/FuzzTarget.h"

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
    // The readers open files by name: the bytes become a file in memory, named through /proc.
    const int file = memfd_create("picture", MFD_CLOEXEC);
    if (file < 0 || write(file, data, size) != static_cast<ssize_t>(size)) {
        if (file >= 0)
            close(file);
        return 0;
    }
    const AnsiString name = "/proc/self/fd/" + std::to_string(file);
    Read(PaintPngFile, name);
    Read(PaintWebpFile, name);
    ExifOrientation(name);
    close(file);
    return 0;
}
