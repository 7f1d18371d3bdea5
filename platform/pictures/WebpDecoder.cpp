#include "platform/pictures/WebpDecoder.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/pictures/ExifOrientation.h"
#include "platform/pictures/PictureFileBytes.h"
#include "platform/pictures/PictureLimits.h"
#include "platform/pictures/PictureMemory.h"
#include "platform/pictures/PictureOrientation.h"
#include "platform/pictures/RgbaRows.h"
#include "platform/pictures/WebpFileParts.h"
#include "platform/pictures/WebpMemory.h"
#include "platform/pictures/WebpStatus.h"
#include "platform/pictures/WebpStill.h"
#include "platform/vcl/graphics/LargeBuffer.h"

namespace {

struct AnimationDeleter {
    void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};

void PaintFirstFrame(const AnsiString& fileName, const LargeBuffer& bytes, TBitmap& target, const SamplingPlan& plan,
                     TColor background)
{
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        RaiseWebpStatus(fileName, VP8_STATUS_INVALID_PARAM);
    options.color_mode = MODE_RGBA;
    const WebPData data{bytes.Data(), bytes.Size()};
    const std::unique_ptr<WebPAnimDecoder, AnimationDeleter> decoder(WebPAnimDecoderNew(&data, &options));
    WebPAnimInfo info{};
    std::uint8_t* canvas = nullptr;
    int timestamp = 0;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info) ||
        !WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp))
        RaiseWebpStatus(fileName, VP8_STATUS_BITSTREAM_ERROR);
    PaintRgbaPicture(canvas, std::size_t{4} * info.canvas_width, static_cast<int>(info.canvas_width),
                     static_cast<int>(info.canvas_height), target, plan, background);
}

struct DemuxDeleter {
    void operator()(WebPDemuxer* demuxer) const { WebPDemuxDelete(demuxer); }
};

// The orientation of the file's EXIF chunk, found by libwebp's demuxer; upright without one.
PictureOrientation WebpOrientation(const LargeBuffer& bytes)
{
    const WebPData data{bytes.Data(), bytes.Size()};
    const std::unique_ptr<WebPDemuxer, DemuxDeleter> demuxer(WebPDemux(&data));
    if (!demuxer || !(WebPDemuxGetI(demuxer.get(), WEBP_FF_FORMAT_FLAGS) & EXIF_FLAG))
        return {};
    WebPChunkIterator chunk;
    if (!WebPDemuxGetChunk(demuxer.get(), "EXIF", 1, &chunk))
        return {};
    const PictureOrientation orientation = ExifBlockOrientation({chunk.chunk.bytes, chunk.chunk.size});
    WebPDemuxReleaseChunkIterator(&chunk);
    return orientation;
}

// The four letters at `at`, none where the bytes end before them.
std::string_view FourLettersAt(std::span<const std::uint8_t> bytes, std::size_t at)
{
    if (bytes.size() < at + 4)
        return {};
    return std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, 4);
}

// "RIFF", the chunk's size, "WEBP".
bool IsWebpStart(std::span<const std::uint8_t> firstBytes)
{
    return FourLettersAt(firstBytes, 0) == "RIFF" && FourLettersAt(firstBytes, 8) == "WEBP";
}

// A simple lossy file, whose only chunk is its VP8 picture: no alpha, no animation, no EXIF chunk.
bool IsSimpleLossy(std::span<const std::uint8_t> firstBytes) { return FourLettersAt(firstBytes, 12) == "VP8 "; }

// The features of the file that starts with the bytes, within the pixel limit; raises every error.
WebPBitstreamFeatures CheckedFeatures(const AnsiString& fileName, std::span<const std::uint8_t> firstBytes)
{
    WebPBitstreamFeatures features;
    const VP8StatusCode status = WebPGetFeatures(firstBytes.data(), firstBytes.size(), &features);
    if (status != VP8_STATUS_OK)
        RaiseWebpStatus(fileName, status);
    CheckPicturePixels(static_cast<std::uint32_t>(features.width), static_cast<std::uint32_t>(features.height));
    return features;
}

// Raises every error.
void PaintWebp(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background)
{
    // A simple lossy file is read a part at a time, of which libwebp keeps only what it has not decoded yet:
    // reading it whole would take a fresh page for every 4 KiB of it. libwebp would keep every part of other
    // files, copied again as each comes, so they are read whole.
    WebpFileParts parts(fileName);
    if (IsSimpleLossy(parts.FirstBytes())) {
        const WebPBitstreamFeatures features = CheckedFeatures(fileName, parts.FirstBytes());
        const PictureMemoryHold memory(WebpDecodeBytes(features, parts.FileBytes()));
        PaintWebpStill(fileName, features, parts, target, plan, background);
        return;
    }
    const LargeBuffer bytes = ReadPictureFile(fileName, "WebP");
    const WebPBitstreamFeatures features = CheckedFeatures(fileName, {bytes.Data(), bytes.Size()});
    const PictureMemoryHold memory(WebpDecodeBytes(features, bytes.Size()));
    const StoredPainter paint = [&](TBitmap& stored, const SamplingPlan& storedPlan) {
        if (features.has_animation) {
            PaintFirstFrame(fileName, bytes, stored, storedPlan, background);
        } else {
            WebpBytes whole({bytes.Data(), bytes.Size()}, WebpChunkBytes(bytes.Size()));
            PaintWebpStill(fileName, features, whole, stored, storedPlan, background);
        }
    };
    PaintUpright(paint, target, plan, WebpOrientation(bytes));
}

}  // namespace

const PictureDecoder WebpDecoder = {IsWebpStart, PaintCatching<PaintWebp>};
