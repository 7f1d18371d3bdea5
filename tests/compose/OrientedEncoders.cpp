/*
 * Writes a bitmap to a HEIF-family or JPEG XL file with its pixels stored as they are and an
 * orientation beside them. Both writers take their samples from one helper, which flattens the
 * bitmap to packed RGB, and pass them to libheif or libjxl. The statuses the libraries return are
 * asserted, and a failed assertion returns from the writer at once but not from its caller. The
 * output file is written as the last step, after all encoding has succeeded.
 */
#include "tests/compose/OrientedEncoders.h"

#include <gtest/gtest.h>
#include <jxl/encode.h>
#include <jxl/encode_cxx.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

namespace {

// libheif hands out plain C pointers, each kind with its own release function. These deleters let
// unique_ptr call the right one on every way out, including the early return of a failed ASSERT; a
// null pointer is not passed to them.
struct ContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};

struct EncoderDeleter {
    void operator()(heif_encoder* encoder) const { heif_encoder_release(encoder); }
};

struct ImageDeleter {
    void operator()(heif_image* image) const { heif_image_release(image); }
};

struct HandleDeleter {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};

struct OptionsDeleter {
    void operator()(heif_encoding_options* options) const { heif_encoding_options_free(options); }
};

// The picture's rows as 8-bit red, green, blue.
std::vector<std::uint8_t> RgbRows(const TBitmap& picture)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(picture.Width()) * picture.Height() * 3);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // The casts keep the low eight bits of each shift, so a pixel of 0x00102030 gives
            // 0x10, 0x20, 0x30 and the top byte is dropped.
            const TPixel pixel = picture.ScanLine(y)[x];
            rgb.insert(rgb.end(), {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                   static_cast<std::uint8_t>(pixel)});
        }
    return rgb;
}

}  // namespace

void WriteOrientedHeif(const std::string& file, const TBitmap& picture, heif_compression_format format, int orientation,
                       const std::vector<std::uint8_t>& exif)
{
    const std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    // The library fills a raw pointer, which passes to its owner only once the call is known to
    // have succeeded.
    heif_encoder* made = nullptr;
    ASSERT_EQ(heif_context_get_encoder_for_format(context.get(), format, &made).code, heif_error_Ok);
    const std::unique_ptr<heif_encoder, EncoderDeleter> encoder(made);
    ASSERT_EQ(heif_encoder_set_lossy_quality(encoder.get(), 95).code, heif_error_Ok);

    heif_image* created = nullptr;
    const int width = picture.Width();
    const int height = picture.Height();
    ASSERT_EQ(heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &created).code,
              heif_error_Ok);
    const std::unique_ptr<heif_image, ImageDeleter> image(created);
    ASSERT_EQ(heif_image_add_plane(image.get(), heif_channel_interleaved, width, height, 8).code, heif_error_Ok);
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    const std::vector<std::uint8_t> rgb = RgbRows(picture);
    // The plane's rows may be padded, so they are copied one at a time: at a width of 97 a row
    // holds 291 bytes, and row 2 starts at byte 582 of the packed samples but at 2 * stride in the
    // plane.
    for (int y = 0; y < height; ++y)
        std::copy_n(rgb.begin() + static_cast<std::ptrdiff_t>(y) * width * 3, width * 3,
                    plane + static_cast<std::ptrdiff_t>(y) * stride);

    const std::unique_ptr<heif_encoding_options, OptionsDeleter> options(heif_encoding_options_alloc());
    // heif_orientation numbers its values as EXIF does, 1 to 8, so a cast is enough.
    options->image_orientation = static_cast<heif_orientation>(orientation);
    heif_image_handle* encoded = nullptr;
    ASSERT_EQ(heif_context_encode_image(context.get(), image.get(), encoder.get(), options.get(), &encoded).code,
              heif_error_Ok);
    const std::unique_ptr<heif_image_handle, HandleDeleter> handle(encoded);
    // The metadata belongs to an encoded image, so it is added after the encoding, which yields
    // the handle, and before the file is written.
    if (!exif.empty())
        ASSERT_EQ(
            heif_context_add_exif_metadata(context.get(), handle.get(), exif.data(), static_cast<int>(exif.size()))
                .code,
            heif_error_Ok);
    ASSERT_EQ(heif_context_write_to_file(context.get(), file.c_str()).code, heif_error_Ok) << file;
}

void WriteOrientedJpegXl(const std::string& file, const TBitmap& picture, int orientation)
{
    const JxlEncoderPtr encoder = JxlEncoderMake(nullptr);
    ASSERT_TRUE(encoder);
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = static_cast<std::uint32_t>(picture.Width());
    info.ysize = static_cast<std::uint32_t>(picture.Height());
    info.bits_per_sample = 8;
    // Lossless encoding needs the original colour profile kept; otherwise libjxl converts the
    // pixels to its own colour space.
    info.uses_original_profile = JXL_TRUE;
    info.orientation = static_cast<JxlOrientation>(orientation);
    ASSERT_EQ(JxlEncoderSetBasicInfo(encoder.get(), &info), JXL_ENC_SUCCESS);
    JxlColorEncoding colour;
    JxlColorEncodingSetToSRGB(&colour, JXL_FALSE);
    ASSERT_EQ(JxlEncoderSetColorEncoding(encoder.get(), &colour), JXL_ENC_SUCCESS);
    // The encoder owns the settings, so they are not released here.
    JxlEncoderFrameSettings* settings = JxlEncoderFrameSettingsCreate(encoder.get(), nullptr);
    ASSERT_EQ(JxlEncoderSetFrameLossless(settings, JXL_TRUE), JXL_ENC_SUCCESS);
    // Three 8-bit channels with no row alignment, which matches the packed rows of RgbRows.
    const JxlPixelFormat format = {3, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    const std::vector<std::uint8_t> rgb = RgbRows(picture);
    ASSERT_EQ(JxlEncoderAddImageFrame(settings, &format, rgb.data(), rgb.size()), JXL_ENC_SUCCESS);
    // Tells the encoder that no more frames follow; without it the loop below could not reach the
    // end of the file.
    JxlEncoderCloseInput(encoder.get());

    std::vector<std::uint8_t> bytes(4096);
    std::size_t written = 0;
    // The buffer doubles until the output fits: 10000 bytes would take 4096, 8192, then 16384. The
    // write position is kept as a count and the pointer made anew each round, because resize may
    // move the bytes.
    for (;;) {
        std::uint8_t* next = bytes.data() + written;
        std::size_t room = bytes.size() - written;
        const JxlEncoderStatus status = JxlEncoderProcessOutput(encoder.get(), &next, &room);
        written = static_cast<std::size_t>(next - bytes.data());
        if (status == JXL_ENC_SUCCESS)
            break;
        ASSERT_EQ(status, JXL_ENC_NEED_MORE_OUTPUT);
        bytes.resize(bytes.size() * 2);
    }
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(written));
}
