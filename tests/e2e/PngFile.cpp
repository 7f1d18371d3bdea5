/*
 * Decodes PNG files with libpng's simplified API into packed 32-bit pixels, which can then be
 * copied into a bitmap.
 */
#include "tests/e2e/PngFile.h"

#include <png.h>

PngPixels ReadPng(const std::filesystem::path& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return {};
    // Set after the header is read, which fills in the file's own format; on little-endian
    // machines BGRA bytes form 0xAARRGGBB words.
    image.format = PNG_FORMAT_BGRA;
    PngPixels png{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<std::uint32_t>(static_cast<std::size_t>(image.width) * image.height)};
    if (png_image_finish_read(&image, nullptr, png.Pixels.data(), 0, nullptr) == 0)
        return {};
    // Drops alpha without blending: 0x80FF0000 becomes 0x00FF0000.
    for (std::uint32_t& pixel : png.Pixels)
        pixel &= 0xFFFFFFu;
    return png;
}

std::unique_ptr<TBitmap> BitmapOfPng(const std::filesystem::path& path)
{
    const PngPixels png = ReadPng(path);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(png.Width, png.Height);
    // After a failed read both sizes are 0, so nothing is copied.
    for (int y = 0; y < png.Height; ++y)
        for (int x = 0; x < png.Width; ++x)
            bitmap->ScanLine(y)[x] = png.Pixels[static_cast<std::size_t>(y) * png.Width + x];
    return bitmap;
}
