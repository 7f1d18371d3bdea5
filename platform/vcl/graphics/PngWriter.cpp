#include "platform/vcl/graphics/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Classes.h"
#include "platform/base/SysUtils.h"
#include "platform/vcl/graphics/Bitmap.h"

namespace {

// Stored deflate blocks and no filter: see the header.
constexpr int CompressionLevel = 0;
constexpr int RowFilter = PNG_FILTER_NONE;

// Where libpng's output goes, and what went wrong on the way: libpng's message, or the stream's error,
// kept to be raised once libpng has jumped back out of its own code.
struct PngTarget {
    TStream* Stream = nullptr;
    std::exception_ptr StreamError;
    std::string Message;
};

PngTarget& TargetOf(png_structp png) { return *static_cast<PngTarget*>(png_get_io_ptr(png)); }

void WriteData(png_structp png, png_bytep data, png_size_t length)
{
    try {
        TargetOf(png).Stream->WriteBuffer(data, static_cast<std::int64_t>(length));
    } catch (...) {
        TargetOf(png).StreamError = std::current_exception();
    }
    // Outside the handler: the jump must not leave an exception half handled.
    if (TargetOf(png).StreamError)
        png_error(png, "the stream failed");
}

void Flush(png_structp) {}

void Fail(png_structp png, png_const_charp message)
{
    static_cast<PngTarget*>(png_get_error_ptr(png))->Message = message;
    png_longjmp(png, 1);
}

void Warn(png_structp, png_const_charp) {}

struct PngWriteDeleter {
    png_infop Info = nullptr;
    void operator()(png_structp png) { png_destroy_write_struct(&png, &Info); }
};

// The one place libpng may jump back to; it holds nothing that needs destroying. Rows go from the bitmap's
// B, G, R, X order to R, G, B through libpng's own transformations.
bool WriteImage(png_structp png, png_infop info, const TBitmap& picture)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()), static_cast<png_uint_32>(picture.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, CompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, RowFilter);
    png_write_info(png, info);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_set_bgr(png);
    for (int y = 0; y < picture.Height(); ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(picture.ScanLine(y)));
    png_write_end(png, info);
    return true;
}

}  // namespace

void WriteQuickPng(const TBitmap& picture, TStream& stream)
{
    PngTarget target;
    target.Stream = &stream;
    std::unique_ptr<png_struct, PngWriteDeleter> png(
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &target, Fail, Warn));
    if (!png)
        throw Exception("Cannot write the wallpaper as PNG: out of memory");
    png.get_deleter().Info = png_create_info_struct(png.get());
    if (!png.get_deleter().Info)
        throw Exception("Cannot write the wallpaper as PNG: out of memory");
    png_set_write_fn(png.get(), &target, WriteData, Flush);
    if (WriteImage(png.get(), png.get_deleter().Info, picture))
        return;
    if (target.StreamError)
        std::rethrow_exception(target.StreamError);
    throw Exception("Cannot write the wallpaper as PNG: " + target.Message);
}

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
