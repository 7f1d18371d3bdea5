#include "platform/pictures/HeifDecoder.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/pictures/PictureLimits.h"
#include "platform/pictures/RgbaRows.h"

namespace {

struct ContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};

struct HandleDeleter {
    void operator()(const heif_image_handle* handle) const { heif_image_handle_release(handle); }
};

struct ImageDeleter {
    void operator()(const heif_image* image) const { heif_image_release(image); }
};

void Check(const heif_error& error, const AnsiString& fileName)
{
    if (error.code != heif_error_Ok)
        throw Exception(Format("HEIF file %s could not be decoded: %s", fileName.c_str(), error.message));
}

bool IsHeifStart(std::span<const std::uint8_t> firstBytes)
{
    if (firstBytes.size() < 12)
        return false;
    const heif_filetype_result type = heif_check_filetype(firstBytes.data(), static_cast<int>(firstBytes.size()));
    return type == heif_filetype_yes_supported || type == heif_filetype_yes_unsupported;
}

// Raises every error.
void PaintHeif(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background)
{
    const std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    if (!context)
        throw Exception(Format("No memory left for reading the HEIF file %s", fileName.c_str()));
    // libheif's own limit is on each side; a picture with a side this long passes the limit at any height, while
    // a long panorama within it must be read. The limit on the whole picture is checked below.
    heif_context_set_maximum_image_size_limit(context.get(), static_cast<int>(MaxDecodedPictureBytes / 4));
    Check(heif_context_read_from_file(context.get(), fileName.c_str(), nullptr), fileName);
    heif_image_handle* primary = nullptr;
    Check(heif_context_get_primary_image_handle(context.get(), &primary), fileName);
    const std::unique_ptr<const heif_image_handle, HandleDeleter> handle(primary);
    // The size after the file's transformations, as decoded.
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    if (width <= 0 || height <= 0)
        throw Exception(Format("HEIF file %s has a picture of no size", fileName.c_str()));
    // libheif decodes the coded picture whole, at the size its header claims, before it cuts or turns it.
    const auto codedWidth = static_cast<std::uint32_t>(std::max(heif_image_handle_get_ispe_width(handle.get()), width));
    const auto codedHeight =
        static_cast<std::uint32_t>(std::max(heif_image_handle_get_ispe_height(handle.get()), height));
    CheckDecodedPictureBytes(std::uint64_t{4} * codedWidth * codedHeight, codedWidth, codedHeight);
    heif_image* decodedImage = nullptr;
    Check(heif_decode_image(handle.get(), &decodedImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr),
          fileName);
    const std::unique_ptr<const heif_image, ImageDeleter> image(decodedImage);
    int stride = 0;
    const std::uint8_t* rgba = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int decodedWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!rgba || decodedWidth <= 0 || decodedHeight <= 0)
        throw Exception(Format("HEIF file %s could not be decoded: no picture came out", fileName.c_str()));
    PaintRgbaPicture(rgba, static_cast<std::size_t>(stride), decodedWidth, decodedHeight, target, plan, background);
}

}  // namespace

const PictureDecoder HeifDecoder = {IsHeifStart, PaintCatching<PaintHeif>};
