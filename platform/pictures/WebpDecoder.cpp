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
#include "platform/vcl/graphics/LargeBuffer.h"

namespace {

// libwebp's names of its status codes.
const char* StatusName(VP8StatusCode status)
{
    switch (status) {
    case VP8_STATUS_OK: return "OK";
    case VP8_STATUS_OUT_OF_MEMORY: return "OUT_OF_MEMORY";
    case VP8_STATUS_INVALID_PARAM: return "INVALID_PARAM";
    case VP8_STATUS_BITSTREAM_ERROR: return "BITSTREAM_ERROR";
    case VP8_STATUS_UNSUPPORTED_FEATURE: return "UNSUPPORTED_FEATURE";
    case VP8_STATUS_SUSPENDED: return "SUSPENDED";
    case VP8_STATUS_USER_ABORT: return "USER_ABORT";
    case VP8_STATUS_NOT_ENOUGH_DATA: return "NOT_ENOUGH_DATA";
    }
    return "unknown status";
}

[[noreturn]] void RaiseStatus(const AnsiString& fileName, VP8StatusCode status)
{
    throw Exception(Format("WebP file %s could not be decoded: %s (status %d)", fileName.c_str(), StatusName(status),
                           static_cast<int>(status)));
}

struct DecodedBufferFree {
    void operator()(WebPDecBuffer* buffer) const { WebPFreeDecBuffer(buffer); }
};

struct AnimationDeleter {
    void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};

void PaintStill(const AnsiString& fileName, const LargeBuffer& bytes, TBitmap& target, const SamplingPlan& plan,
                TColor background)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        RaiseStatus(fileName, VP8_STATUS_INVALID_PARAM);
    config.output.colorspace = MODE_RGBA;
    const VP8StatusCode status = WebPDecode(bytes.Data(), bytes.Size(), &config);
    const std::unique_ptr<WebPDecBuffer, DecodedBufferFree> decoded(&config.output);
    if (status != VP8_STATUS_OK)
        RaiseStatus(fileName, status);
    const WebPRGBABuffer& rgba = config.output.u.RGBA;
    PaintRgbaPicture(rgba.rgba, static_cast<std::size_t>(rgba.stride), config.output.width, config.output.height,
                     target, plan, background);
}

void PaintFirstFrame(const AnsiString& fileName, const LargeBuffer& bytes, TBitmap& target, const SamplingPlan& plan,
                     TColor background)
{
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        RaiseStatus(fileName, VP8_STATUS_INVALID_PARAM);
    options.color_mode = MODE_RGBA;
    const WebPData data{bytes.Data(), bytes.Size()};
    const std::unique_ptr<WebPAnimDecoder, AnimationDeleter> decoder(WebPAnimDecoderNew(&data, &options));
    WebPAnimInfo info{};
    std::uint8_t* canvas = nullptr;
    int timestamp = 0;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info) ||
        !WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp))
        RaiseStatus(fileName, VP8_STATUS_BITSTREAM_ERROR);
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

// "RIFF", the chunk's size, "WEBP".
bool IsWebpStart(std::span<const std::uint8_t> firstBytes)
{
    const auto text = [&](std::size_t at) {
        return std::string_view(reinterpret_cast<const char*>(firstBytes.data()) + at, 4);
    };
    return firstBytes.size() >= 12 && text(0) == "RIFF" && text(8) == "WEBP";
}

// Raises every error.
void PaintWebp(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background)
{
    const LargeBuffer bytes = ReadPictureFile(fileName, "WebP");
    WebPBitstreamFeatures features;
    const VP8StatusCode status = WebPGetFeatures(bytes.Data(), bytes.Size(), &features);
    if (status != VP8_STATUS_OK)
        RaiseStatus(fileName, status);
    // The size of an animation's canvas, which libwebp's animation decoder takes twice before its first frame.
    const std::uint64_t pixels =
        std::uint64_t{static_cast<std::uint32_t>(features.width)} * static_cast<std::uint32_t>(features.height);
    CheckPicturePixels(static_cast<std::uint32_t>(features.width), static_cast<std::uint32_t>(features.height));
    // The decoded picture, and a lossless picture's own pixels beside it; an animation's two canvases and the
    // frame decoded into them.
    const PictureMemoryHold memory(bytes.Size() + pixels * (features.has_animation ? 12
                                                            : features.format == 2 ? 8
                                                                                   : 4));
    const StoredPainter paint = [&](TBitmap& stored, const SamplingPlan& storedPlan) {
        if (features.has_animation)
            PaintFirstFrame(fileName, bytes, stored, storedPlan, background);
        else
            PaintStill(fileName, bytes, stored, storedPlan, background);
    };
    PaintUpright(paint, target, plan, WebpOrientation(bytes));
}

}  // namespace

const PictureDecoder WebpDecoder = {IsWebpStart, PaintCatching<PaintWebp>};
