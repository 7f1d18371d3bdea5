#include "platform/vcl/graphics/Bitmap.h"

#include <algorithm>
#include <utility>

#include "platform/vcl/graphics/BmpFormat.h"
#include "platform/vcl/graphics/Canvas.h"

namespace {

// The largest bitmap we agree to hold: 1 GiB of pixels (268 million), far above any screen. A picture
// whose bitmap would be larger is refused before its memory is taken: a file of a hundred bytes can claim
// a billion pixels.
constexpr std::uint64_t MaxBitmapBytes = std::uint64_t(1) << 30;

constexpr TPixel White = 0xFFFFFF;

}  // namespace

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(*this)) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;
    if (std::uint64_t(width) * std::uint64_t(height) * sizeof(TPixel) > MaxBitmapBytes)
        throw Exception(Format("A bitmap of %d x %d pixels is too large", width, height));

    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    LargeBuffer buffer(count * sizeof(TPixel));
    auto* pixels = reinterpret_cast<TPixel*>(buffer.Data());
    std::fill_n(pixels, count, White);
    const int keepWidth = std::min(width, width_);
    const int keepHeight = std::min(height, height_);
    for (int y = 0; y < keepHeight; ++y)
        std::copy_n(ScanLine(y), keepWidth, pixels + static_cast<std::size_t>(y) * width);
    pixels_ = std::move(buffer);
    width_ = width;
    height_ = height;
}

void TBitmap::Swap(TBitmap& other) noexcept
{
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    pixels_.Swap(other.pixels_);
}

void TBitmap::LoadFromStream(TStream* stream)
{
    ReadBmp(*stream, [this](int width, int height) {
        SetSize(width, height);
        return View();
    });
}

void TBitmap::SaveToStream(TStream* stream) const { WriteBmp24(*stream, View()); }
