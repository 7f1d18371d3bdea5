/*
 * Picks a picture's decoder by content first and by name second, then paints through it. The first
 * bytes are offered to the decoders in a fixed order, and the first to claim them wins; when none
 * does, the extension table decides, with JPEG as the fallback. The catalogue's name test uses the
 * same table, so a format added there is both listed and found by name.
 */
#include "platform/pictures/PictureFormat.h"

#include <array>
#include <cstdio>

#include "platform/base/AsciiCase.h"
#include "platform/base/OpenedFile.h"
#include "platform/pictures/HeifDecoder.h"
#include "platform/pictures/JpegDecoder.h"
#include "platform/pictures/JpegXlDecoder.h"
#include "platform/pictures/PngDecoder.h"
#include "platform/pictures/SvgDecoder.h"
#include "platform/pictures/WebpDecoder.h"

namespace {

bool EndsWithIgnoringCase(std::string_view name, std::string_view ending)
{
    // The size test must come first: for a name shorter than the ending the subtraction would wrap
    // round and substr would throw.
    return name.size() >= ending.size() && SameIgnoringCase(name.substr(name.size() - ending.size()), ending);
}

struct NamedDecoder {
    std::string_view Extension;
    const PictureDecoder& Decoder;
};

// The extensions of the formats other than JPEG.
const NamedDecoder NamedDecoders[] = {
    {".png", PngDecoder},   {".webp", WebpDecoder},  {".heic", HeifDecoder}, {".heif", HeifDecoder},
    {".avif", HeifDecoder}, {".jxl", JpegXlDecoder}, {".svg", SvgDecoder},   {".svgz", SvgDecoder},
};

const PictureDecoder& DecoderOfName(std::string_view name)
{
    for (const NamedDecoder& named : NamedDecoders)
        if (EndsWithIgnoringCase(name, named.Extension))
            return named.Decoder;
    return JpegDecoder;
}

}  // namespace

const PictureDecoder& DecoderOfFile(const AnsiString& fileName)
{
    std::array<std::uint8_t, SniffedBytes> bytes{};
    std::size_t count = 0;
    if (const OpenedFile file{std::fopen(fileName.c_str(), "rb")})
        count = std::fread(bytes.data(), 1, bytes.size(), file.get());
    // Cut to the bytes really read, so a short or unopened file does not show the array's zeros as
    // content.
    const std::span<const std::uint8_t> firstBytes(bytes.data(), count);
    for (const PictureDecoder* decoder :
         {&JpegDecoder, &PngDecoder, &WebpDecoder, &HeifDecoder, &JpegXlDecoder, &SvgDecoder})
        if (decoder->Sniff(firstBytes))
            return *decoder;
    return DecoderOfName(fileName);
}

PaintResult PaintPicture(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background)
{
    return DecoderOfFile(fileName).Paint(fileName, target, plan, background);
}

bool IsPictureName(std::string_view name)
{
    // DecoderOfName gives JPEG for unknown names too, so JPEG's own extensions are tested by
    // themselves; "a.txt" matches neither way and is refused.
    return EndsWithIgnoringCase(name, ".jpg") || EndsWithIgnoringCase(name, ".jpeg") ||
           &DecoderOfName(name) != &JpegDecoder;
}
