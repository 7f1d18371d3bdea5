#include "platform/pictures/WebpStill.h"

#include <webp/decode.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

#include "platform/pictures/RgbaRows.h"
#include "platform/pictures/WebpOutputRows.h"
#include "platform/pictures/WebpStatus.h"
#include "platform/pictures/WebpYuvPixels.h"

namespace {

struct IncrementalDecoderDeleter {
    void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
};

// The sampled rows, painted one after another as the decoder's rows they need become final.
class SampledRows {
public:
    SampledRows(PictureSampling sampling, TBitmap& target, TColor background)
        : sampling_(std::move(sampling)), target_(target), backdrop_(ColorToPixel(background))
    {
    }

    const std::vector<int>& Columns() const { return sampling_.Columns; }
    std::uint64_t Pixels() const { return std::uint64_t{sampling_.Rows.size()} * sampling_.Columns.size(); }
    // The source row painted next; none when every one is painted.
    std::optional<int> Next() const
    {
        return next_ < sampling_.Rows.size() ? std::optional(sampling_.Rows[next_]) : std::nullopt;
    }
    // Paints the next row from RGBA pixels, the pixel of source column Columns()[j] at rgba[4 * columns[j]].
    void PaintNext(const std::uint8_t* rgba, const std::vector<int>& columns)
    {
        PaintRgbaRow(rgba, columns, backdrop_,
                     target_.ScanLine(sampling_.Origin.Y + static_cast<int>(next_)) + sampling_.Origin.X);
        ++next_;
    }

private:
    const PictureSampling sampling_;
    TBitmap& target_;
    const TPixel backdrop_;
    std::size_t next_ = 0;
};

// Where the incremental decoder writes, and what is done with its rows as they become final.
class StillOutput {
public:
    StillOutput() { WebPInitDecBuffer(&buffer_); }
    virtual ~StillOutput() = default;
    WebPDecBuffer& Buffer() { return buffer_; }
    // The decoder's rows above `finished` are final: the sampled rows they complete are painted, and the
    // decoder's windows moved past the decoded rows no longer needed. libwebp's incremental decoder reads the
    // buffer it was given afresh for every row it writes, so that its next rows go where the buffer then says.
    virtual void Finished(int finished) = 0;

protected:
    WebPDecBuffer buffer_;
};

// A picture decoded to RGBA by libwebp, each row final as it comes.
class RgbaOutput : public StillOutput {
public:
    RgbaOutput(const WebPBitstreamFeatures& features, SampledRows& sampled)
        : rows_(std::size_t{4} * static_cast<std::uint32_t>(features.width), features.height), sampled_(sampled)
    {
        buffer_.colorspace = MODE_RGBA;
        buffer_.u.RGBA = {rows_.Origin(), 4 * features.width, rows_.Size()};
    }

    void Finished(int finished) override
    {
        for (std::optional<int> row; (row = sampled_.Next()) && *row < finished;)
            sampled_.PaintNext(rows_.Row(*row), sampled_.Columns());
        rows_.MoveWindowTo(finished, finished);
        buffer_.u.RGBA.rgba = rows_.Origin();
    }

private:
    WebpOutputRows rows_;
    SampledRows& sampled_;
};

// A lossy picture decoded to its planes, only the sampled pixels converted to RGBA: libwebp's own conversion
// would convert every pixel of the picture. A row needs its chroma rows, which come with the luma rows
// about them: the chroma rows above half the final luma rows, rounded up, are final.
class YuvOutput : public StillOutput {
public:
    YuvOutput(const WebPBitstreamFeatures& features, SampledRows& sampled)
        : width_(features.width), height_(features.height),
          chromaStride_(static_cast<std::size_t>((features.width + 1) / 2)),
          luma_(static_cast<std::size_t>(width_), height_), chromaU_(chromaStride_, (height_ + 1) / 2),
          chromaV_(chromaStride_, (height_ + 1) / 2),
          alpha_(features.has_alpha ? std::make_unique<WebpOutputRows>(static_cast<std::size_t>(width_), height_)
                                    : nullptr),
          sampled_(sampled), rgba_(4 * sampled.Columns().size()), packed_(sampled.Columns().size())
    {
        std::iota(packed_.begin(), packed_.end(), 0);
        buffer_.colorspace = alpha_ ? MODE_YUVA : MODE_YUV;
        WebPYUVABuffer& planes = buffer_.u.YUVA;
        planes.y_stride = width_;
        planes.y_size = luma_.Size();
        planes.u_stride = planes.v_stride = static_cast<int>(chromaStride_);
        planes.u_size = planes.v_size = chromaU_.Size();
        if (alpha_) {
            planes.a_stride = width_;
            planes.a_size = alpha_->Size();
        }
        PointDecoderAtWindows();
    }

    void Finished(int finished) override
    {
        const int chromaFinished = (finished + 1) / 2;
        const WebpPlanes planes{luma_.Origin(),
                                chromaU_.Origin(),
                                chromaV_.Origin(),
                                alpha_ ? alpha_->Origin() : nullptr,
                                static_cast<std::size_t>(width_),
                                chromaStride_,
                                static_cast<std::size_t>(width_),
                                width_,
                                height_};
        std::optional<int> row;
        for (; (row = sampled_.Next()) && Ready(*row, finished, chromaFinished);
             sampled_.PaintNext(rgba_.data(), packed_))
            WebpYuvRowToRgba(planes, *row, sampled_.Columns(), rgba_.data());
        // What the next row to paint still needs stays; the decoder writes on from luma row `finished` and
        // chroma row finished / 2, which the windows must not pass.
        const int lumaKept = std::min(row.value_or(height_), finished);
        const ChromaRows chroma = ChromaRowsOf(row.value_or(height_ - 1), height_);
        const int chromaKept = std::min(row ? std::min(chroma.Near, chroma.Far) : chromaFinished, finished / 2);
        luma_.MoveWindowTo(lumaKept, finished);
        if (alpha_)
            alpha_->MoveWindowTo(lumaKept, finished);
        chromaU_.MoveWindowTo(chromaKept, chromaFinished);
        chromaV_.MoveWindowTo(chromaKept, chromaFinished);
        PointDecoderAtWindows();
    }

private:
    void PointDecoderAtWindows()
    {
        WebPYUVABuffer& planes = buffer_.u.YUVA;
        planes.y = luma_.Origin();
        planes.u = chromaU_.Origin();
        planes.v = chromaV_.Origin();
        if (alpha_)
            planes.a = alpha_->Origin();
    }

    bool Ready(int row, int finished, int chromaFinished) const
    {
        const ChromaRows chroma = ChromaRowsOf(row, height_);
        return row < finished && std::max(chroma.Near, chroma.Far) < chromaFinished;
    }

    const int width_;
    const int height_;
    const std::size_t chromaStride_;
    WebpOutputRows luma_;
    WebpOutputRows chromaU_;
    WebpOutputRows chromaV_;
    const std::unique_ptr<WebpOutputRows> alpha_;
    SampledRows& sampled_;
    std::vector<std::uint8_t> rgba_;  // the sampled pixels of one row
    std::vector<int> packed_;         // their places in rgba_: 0, 1, 2...
};

// Whether a lossy picture's sampled pixels are converted here: a thumbnail samples few of them, which is less
// work than libwebp's conversion of all; a wallpaper samples many, which libwebp's vectorised conversion does
// sooner.
bool ConvertsSampledPixels(const WebPBitstreamFeatures& features, const SampledRows& sampled)
{
    const std::uint64_t pixels =
        std::uint64_t{static_cast<std::uint32_t>(features.width)} * static_cast<std::uint32_t>(features.height);
    return features.format != 2 && 4 * sampled.Pixels() <= pixels;
}

}  // namespace

std::size_t WebpChunkBytes(std::size_t fileBytes) { return std::max<std::size_t>(fileBytes / 32, 4096); }

WebpBytes::WebpBytes(std::span<const std::uint8_t> bytes, std::size_t chunkBytes)
    : bytes_(bytes), chunkBytes_(chunkBytes)
{
}

VP8StatusCode WebpBytes::FeedNext(WebPIDecoder& decoder)
{
    if (given_ == bytes_.size())
        return VP8_STATUS_NOT_ENOUGH_DATA;
    // WebPIUpdate reads the same bytes again from their start, each time as far as `given_`.
    given_ = std::min(bytes_.size(), given_ + chunkBytes_);
    return WebPIUpdate(&decoder, bytes_.data(), given_);
}

void PaintWebpStill(const AnsiString& fileName, const WebPBitstreamFeatures& features, WebpStillSource& source,
                    TBitmap& target, const SamplingPlan& plan, TColor background)
{
    SampledRows sampled(plan(features.width, features.height), target, background);
    std::unique_ptr<StillOutput> output;
    if (ConvertsSampledPixels(features, sampled))
        output = std::make_unique<YuvOutput>(features, sampled);
    else
        output = std::make_unique<RgbaOutput>(features, sampled);
    WebPDecBuffer& buffer = output->Buffer();
    buffer.width = features.width;
    buffer.height = features.height;
    buffer.is_external_memory = 1;
    const std::unique_ptr<WebPIDecoder, IncrementalDecoderDeleter> decoder(WebPINewDecoder(&buffer));
    if (!decoder)
        RaiseWebpStatus(fileName, VP8_STATUS_OUT_OF_MEMORY);
    for (;;) {
        const VP8StatusCode status = source.FeedNext(*decoder);
        if (status != VP8_STATUS_OK && status != VP8_STATUS_SUSPENDED)
            RaiseWebpStatus(fileName, status);
        int finished = 0;
        if (WebPIDecGetYUVA(decoder.get(), &finished, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr) ||
            WebPIDecGetRGB(decoder.get(), &finished, nullptr, nullptr, nullptr))
            output->Finished(finished);
        if (status == VP8_STATUS_OK)
            return;
    }
}
