/*
 * Unpacks the bitmap's pixel words into one packed array of RGB samples and has libpng's
 * simplified interface encode it in a single call. The file stays open for the caller.
 */
#include "platform/vcl/graphics/PngWriter.h"

#include <png.h>

#include <vector>

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/base/SysUtils.h"

void WritePng(const TBitmap& picture, std::FILE* file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width());
    image.height = static_cast<png_uint_32>(picture.Height());
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;

    std::vector<png_byte> samples;
    // Three bytes a pixel with no row padding: 0x00112233 becomes 11, 22, 33.
    samples.reserve(static_cast<std::size_t>(picture.Width()) * picture.Height() * 3);
    for (int y = 0; y < picture.Height(); ++y) {
        const TPixel* row = picture.ScanLine(y);
        for (int x = 0; x < picture.Width(); ++x)
            samples.insert(samples.end(), {static_cast<png_byte>(row[x] >> 16), static_cast<png_byte>(row[x] >> 8),
                                           static_cast<png_byte>(row[x])});
    }
    // A row stride of 0 tells libpng that the rows are packed, top row first.
    if (!png_image_write_to_stdio(&image, file, 0, samples.data(), 0, nullptr))
        throw Exception(AnsiString("Cannot write the wallpaper as PNG: ") + image.message);
}
