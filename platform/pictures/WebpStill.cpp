#include "platform/pictures/WebpStill.h"

#include <webp/decode.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/pictures/RgbaRows.h"
#include "platform/pictures/WebpOutputRows.h"
#include "platform/pictures/WebpStatus.h"

namespace {

struct IncrementalDecoderDeleter {
    void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
};

// The sampled rows of a picture painted in the order the decoder finishes them.
class SampledRows {
public:
    SampledRows(PictureSampling sampling, TBitmap& target, TColor background)
        : sampling_(std::move(sampling)), target_(target), backdrop_(ColorToPixel(background))
    {
    }

    // Paints every sampled row above `finished` not painted yet.
    void PaintAbove(const std::uint8_t* rgba, std::size_t stride, int finished)
    {
        for (; next_ < sampling_.Rows.size() && sampling_.Rows[next_] < finished; ++next_)
            PaintRgbaRow(rgba + stride * static_cast<std::size_t>(sampling_.Rows[next_]), sampling_.Columns, backdrop_,
                         target_.ScanLine(sampling_.Origin.Y + static_cast<int>(next_)) + sampling_.Origin.X);
    }

private:
    const PictureSampling sampling_;
    TBitmap& target_;
    const TPixel backdrop_;
    std::size_t next_ = 0;
};

}  // namespace

std::size_t WebpChunkBytes(std::size_t fileBytes) { return std::max<std::size_t>(fileBytes / 64, 4096); }

void PaintWebpStill(const AnsiString& fileName, std::span<const std::uint8_t> bytes, std::size_t chunkBytes,
                    TBitmap& target, const SamplingPlan& plan, TColor background)
{
    WebPBitstreamFeatures features;
    const VP8StatusCode found = WebPGetFeatures(bytes.data(), bytes.size(), &features);
    if (found != VP8_STATUS_OK)
        RaiseWebpStatus(fileName, found);
    const std::size_t stride = std::size_t{4} * static_cast<std::uint32_t>(features.width);
    WebpOutputRows rows(stride, features.height);
    WebPDecBuffer output;
    if (!WebPInitDecBuffer(&output))
        RaiseWebpStatus(fileName, VP8_STATUS_INVALID_PARAM);
    output.colorspace = MODE_RGBA;
    output.is_external_memory = 1;
    output.u.RGBA = {rows.Data(), static_cast<int>(stride), rows.Size()};
    const std::unique_ptr<WebPIDecoder, IncrementalDecoderDeleter> decoder(WebPINewDecoder(&output));
    if (!decoder)
        RaiseWebpStatus(fileName, VP8_STATUS_OUT_OF_MEMORY);
    SampledRows sampled(plan(features.width, features.height), target, background);
    // WebPIUpdate reads the same bytes again from their start, each time as far as `given`.
    for (std::size_t given = 0; given < bytes.size();) {
        given = std::min(bytes.size(), given + chunkBytes);
        const VP8StatusCode status = WebPIUpdate(decoder.get(), bytes.data(), given);
        if (status != VP8_STATUS_OK && status != VP8_STATUS_SUSPENDED)
            RaiseWebpStatus(fileName, status);
        int finished = 0;
        if (WebPIDecGetRGB(decoder.get(), &finished, nullptr, nullptr, nullptr)) {
            sampled.PaintAbove(rows.Data(), stride, finished);
            rows.ReleaseRowsAbove(finished);
        }
        if (status == VP8_STATUS_OK)
            return;
    }
    RaiseWebpStatus(fileName, VP8_STATUS_NOT_ENOUGH_DATA);
}
