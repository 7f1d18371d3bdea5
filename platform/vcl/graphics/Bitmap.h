#pragma once
#include <memory>

#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/Graphic.h"
#include "platform/vcl/graphics/LargeBuffer.h"
#include "platform/vcl/graphics/PixelView.h"

class TCanvas;

// A picture in memory: rows of 0x00RRGGBB pixels, top row first. Growing a bitmap keeps what it held and
// makes the new area white.
class TBitmap : public TGraphic, public PixelSurface {
public:
    TBitmap();
    ~TBitmap() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Empty() const override { return width_ == 0 || height_ == 0; }
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }
    void SetSize(int width, int height);
    // Exchanges the pixels and sizes of the two bitmaps; each keeps its own canvas.
    void Swap(TBitmap& other) noexcept;

    TCanvas* Canvas() { return canvas_.get(); }

    // Row y, Width() pixels; y must lie in 0 .. Height() - 1.
    // The rows follow each other in memory with no gap.
    TPixel* ScanLine(int y) { return Pixels() + static_cast<std::size_t>(y) * width_; }
    const TPixel* ScanLine(int y) const { return Pixels() + static_cast<std::size_t>(y) * width_; }
    PixelView View() override { return {Pixels(), width_, height_}; }
    ConstPixelView View() const override { return {Pixels(), width_, height_}; }

    // Saves an uncompressed 24-bit BMP; loads uncompressed BMPs of 1, 4, 8, 24 and 32 bits per pixel.
    void LoadFromStream(TStream* stream) override;
    void SaveToStream(TStream* stream) const override;

private:
    TPixel* Pixels() { return reinterpret_cast<TPixel*>(pixels_.Data()); }
    const TPixel* Pixels() const { return reinterpret_cast<const TPixel*>(pixels_.Data()); }

    int width_ = 0;
    int height_ = 0;
    LargeBuffer pixels_;
    std::unique_ptr<TCanvas> canvas_;
};
