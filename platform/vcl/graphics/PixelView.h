#pragma once
#include <cstddef>

#include "platform/vcl/graphics/Color.h"

// Pixels held elsewhere (by a bitmap): Height rows of Width pixels, top row first, each row right after the
// one before it.
template <class Pixel>
struct BasicPixelView {
    Pixel* Pixels = nullptr;
    int Width = 0;
    int Height = 0;

    bool Empty() const { return Width == 0 || Height == 0; }
    // Row y, Width pixels; y must lie in 0 .. Height - 1.
    Pixel* Row(int y) const { return Pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(Width); }
};

using PixelView = BasicPixelView<TPixel>;
using ConstPixelView = BasicPixelView<const TPixel>;

// What a canvas and the text renderer draw on and copy from (a bitmap). Its pixels move when it is resized,
// so whoever keeps a surface asks it for a fresh view each time, and keeps no view.
class PixelSurface {
public:
    virtual PixelView View() = 0;
    virtual ConstPixelView View() const = 0;

protected:
    ~PixelSurface() = default;
};
