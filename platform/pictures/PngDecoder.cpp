#include "platform/pictures/PngDecoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/base/OpenedFile.h"
#include "platform/pictures/ExifOrientation.h"
#include "platform/pictures/PictureLimits.h"
#include "platform/pictures/PictureMemory.h"
#include "platform/pictures/PictureOrientation.h"
#include "platform/pictures/PngReadGuard.h"
#include "platform/pictures/RgbaRows.h"
#include "platform/vcl/graphics/LargeBuffer.h"

namespace {

// libpng's limits: its own default for a side (a million pixels; the picture's pixels are checked apart), and
// for an ancillary chunk what the largest colour profile or EXIF block needs, 64 of them at most.
constexpr png_uint_32 MaxSide = 1000000;
constexpr png_alloc_size_t MaxChunkBytes = 8 << 20;
constexpr png_uint_32 MaxChunks = 64;

// The read and info records of one decode, destroyed together.
class PngReading {
public:
    explicit PngReading(std::FILE* file) : png_(PngCreateRead(&error_, MaxSide, MaxChunkBytes, MaxChunks))
    {
        if (png_)
            info_ = png_create_info_struct(png_);
        if (!png_ || !info_)
            throw Exception("No memory left for reading the PNG file");
        png_init_io(png_, file);
    }
    ~PngReading() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }
    void Check(int succeeded) const
    {
        if (!succeeded)
            throw Exception(error_.Message);
    }

private:
    PngErrorText error_{};
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPngStart(std::span<const std::uint8_t> firstBytes)
{
    return firstBytes.size() >= Signature.size() && std::equal(Signature.begin(), Signature.end(), firstBytes.begin());
}

// The orientation of the eXIf chunk read with the header (libpng keeps one that follows the picture's data
// only at the end, too late to turn the picture).
PictureOrientation PngOrientation(const PngReading& reading)
{
    png_uint_32 size = 0;
    png_bytep exif = nullptr;
    if (!png_get_eXIf_1(reading.Png(), reading.Info(), &size, &exif) || !exif)
        return {};
    return ExifBlockOrientation({exif, size});
}

// Paints the picture, its header read, as stored into the target through the plan; raises every error.
void PaintStored(const PngReading& reading, TBitmap& target, const SamplingPlan& plan, TColor background)
{
    int passes = 1;
    reading.Check(PngStartRows(reading.Png(), reading.Info(), &passes));
    const std::uint32_t width = png_get_image_width(reading.Png(), reading.Info());
    const std::uint32_t height = png_get_image_height(reading.Png(), reading.Info());
    const std::size_t rowBytes = std::size_t{4} * width;
    const PictureSampling sampling = plan(static_cast<int>(width), static_cast<int>(height));
    const TPixel backdrop = ColorToPixel(background);
    const auto paint = [&](std::size_t i, const std::uint8_t* row) {
        PaintRgbaRow(row, sampling.Columns, backdrop,
                     target.ScanLine(sampling.Origin.Y + static_cast<int>(i)) + sampling.Origin.X);
    };
    std::vector<std::uint8_t> row(rowBytes);

    if (passes == 1) {
        // Each row is painted wherever the sampling shows it as soon as it is decoded.
        std::size_t next = 0;
        for (std::uint32_t y = 0; y < height; ++y) {
            reading.Check(PngReadRow(reading.Png(), row.data()));
            for (; next < sampling.Rows.size() && sampling.Rows[next] == static_cast<int>(y); ++next)
                paint(next, row.data());
        }
    } else {
        // An interlaced picture fills its rows over seven passes: the sampled ones are kept until the last.
        std::vector<std::size_t> keptAt(height, SIZE_MAX);
        std::size_t kept = 0;
        for (const int y : sampling.Rows)
            if (keptAt[static_cast<std::size_t>(y)] == SIZE_MAX)
                keptAt[static_cast<std::size_t>(y)] = kept++;
        LargeBuffer rows(kept * rowBytes);
        const auto keptRow = [&](std::size_t y) {
            return keptAt[y] == SIZE_MAX ? row.data() : rows.Data() + keptAt[y] * rowBytes;
        };
        for (int pass = 0; pass < passes; ++pass)
            for (std::uint32_t y = 0; y < height; ++y)
                reading.Check(PngReadRow(reading.Png(), keptRow(y)));
        for (std::size_t i = 0; i < sampling.Rows.size(); ++i)
            paint(i, keptRow(static_cast<std::size_t>(sampling.Rows[i])));
    }
    reading.Check(PngReadEnd(reading.Png(), reading.Info()));
}

// Raises every error.
void PaintPng(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background)
{
    const OpenedFile file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        throw Exception(Format("PNG file %s could not be opened", fileName.c_str()));
    const PngReading reading(file.get());
    reading.Check(PngReadInfo(reading.Png(), reading.Info()));
    const std::uint32_t width = png_get_image_width(reading.Png(), reading.Info());
    const std::uint32_t height = png_get_image_height(reading.Png(), reading.Info());
    CheckPicturePixels(width, height);
    // libpng's two rows of up to eight bytes a pixel and the decoded row; an interlaced picture may keep every
    // row of four bytes a pixel, at its own size.
    const bool interlaced = png_get_interlace_type(reading.Png(), reading.Info()) != PNG_INTERLACE_NONE;
    const PictureMemoryHold memory(std::uint64_t{20} * width + (interlaced ? std::uint64_t{4} * width * height : 0));
    const StoredPainter paint = [&](TBitmap& stored, const SamplingPlan& storedPlan) {
        PaintStored(reading, stored, storedPlan, background);
    };
    PaintUpright(paint, target, plan, PngOrientation(reading));
}

}  // namespace

const PictureDecoder PngDecoder = {IsPngStart, PaintCatching<PaintPng>};
