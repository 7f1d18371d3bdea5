#include "platform/backend/X11Pixmap.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace backend {
namespace {

// The image's pixels belong to the caller or to a vector of ours, so they are taken out before Xlib frees the
// image.
struct ImageDestroyer {
    void operator()(XImage* image) const
    {
        image->data = nullptr;
        XDestroyImage(image);
    }
};

// An 8-bit channel placed in the bits of `mask`, whatever their number.
unsigned long Channel(std::uint8_t value, unsigned long mask)
{
    const int bits = std::popcount(mask);
    const unsigned long scaled = bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8) : value >> (8 - bits);
    return scaled << std::countr_zero(mask);
}

// Whether an image's rows hold pixels exactly as the given rows do: 32-bit words of 0x00RRGGBB in this
// machine's byte order, one row after another with no gap.
bool SameLayout(const XImage& image, const Visual& visual)
{
    const int nativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.byte_order == nativeOrder && image.bytes_per_line == 4 * image.width &&
           visual.red_mask == 0xFF0000 && visual.green_mask == 0x00FF00 && visual.blue_mask == 0x0000FF;
}

}  // namespace

Pixmap PixmapOfPixels(Display* display, Drawable drawable, const Visual& visual, unsigned depth,
                      const std::uint32_t* pixels, int width, int height)
{
    if (pixels == nullptr || width <= 0 || height <= 0 ||
        (visual.c_class != TrueColor && visual.c_class != DirectColor))
        return None;
    const auto columns = static_cast<unsigned>(width);
    const auto rows = static_cast<unsigned>(height);
    const std::unique_ptr<XImage, ImageDestroyer> image(
        XCreateImage(display, const_cast<Visual*>(&visual), depth, ZPixmap, 0, nullptr, columns, rows, 32, 0));
    if (!image)
        return None;
    std::vector<char> converted;
    if (SameLayout(*image, visual)) {
        // Xlib only reads the image's pixels to send them, so the picture's own rows serve.
        image->data = const_cast<char*>(reinterpret_cast<const char*>(pixels));
    } else {
        converted.resize(static_cast<std::size_t>(image->bytes_per_line) * rows);
        image->data = converted.data();
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x)
                XPutPixel(image.get(), x, y,
                          Channel(static_cast<std::uint8_t>(row[x] >> 16), visual.red_mask) |
                              Channel(static_cast<std::uint8_t>(row[x] >> 8), visual.green_mask) |
                              Channel(static_cast<std::uint8_t>(row[x]), visual.blue_mask));
        }
    }
    const Pixmap pixmap = XCreatePixmap(display, drawable, columns, rows, depth);
    const GC context = XCreateGC(display, pixmap, 0, nullptr);
    XPutImage(display, pixmap, context, image.get(), 0, 0, 0, 0, columns, rows);
    XFreeGC(display, context);
    return pixmap;
}

}  // namespace backend
