#pragma once
#include <webp/decode.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/SysUtils.h"
#include "platform/pictures/PictureSampling.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Color.h"

// Where a still's file comes from, for libwebp's incremental decoder.
class WebpStillSource {
public:
    virtual ~WebpStillSource() = default;
    // Hands the decoder the file's next part and returns libwebp's status (SUSPENDED while the picture waits
    // for more), or NOT_ENOUGH_DATA when the file has no more.
    virtual VP8StatusCode FeedNext(WebPIDecoder& decoder) = 0;
};

// A file's bytes in memory, handed to the decoder `chunkBytes` more at a time, which it decodes where they lie.
class WebpBytes : public WebpStillSource {
public:
    WebpBytes(std::span<const std::uint8_t> bytes, std::size_t chunkBytes);
    VP8StatusCode FeedNext(WebPIDecoder& decoder) override;

private:
    const std::span<const std::uint8_t> bytes_;
    const std::size_t chunkBytes_;
    std::size_t given_ = 0;
};

// Paints a still WebP picture (lossy or lossless, with or without alpha) of the features given through the
// plan, the pixels exactly those of libwebp's whole decode to RGBA. libwebp's incremental decoder is handed the
// file a part at a time; the sampled rows are painted as they become final and the decoder's next rows written
// over the used ones, so that the decode holds the rows of about one part rather than the whole picture (a
// lossless picture's own pixels are still held whole by libwebp). A lossy picture sampled at few pixels, as a
// thumbnail, is decoded to its planes and only its sampled pixels converted. Raises libwebp's status,
// NOT_ENOUGH_DATA for a file that ends before its picture.
void PaintWebpStill(const AnsiString& fileName, const WebPBitstreamFeatures& features, WebpStillSource& source,
                    TBitmap& target, const SamplingPlan& plan, TColor background);

// The part that keeps the rows in flight to about a thirtieth of the picture, in a few dozen calls.
std::size_t WebpChunkBytes(std::size_t fileBytes);
