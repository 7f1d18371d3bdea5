// The painting of HEIC and AVIF pictures on libheif, the module "heif" (platform/pictures/HeifDecoder.h).
#include <libheif/heif.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/pictures/DecoderModule.h"
#include "platform/pictures/ExifOrientation.h"
#include "platform/pictures/HeifCanvas.h"
#include "platform/pictures/PictureFileBytes.h"
#include "platform/pictures/PictureLimits.h"
#include "platform/pictures/PictureMemory.h"
#include "platform/pictures/PictureOrientation.h"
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

// The contents of the first box of that type among the boxes that fill `boxes`; empty when there is none. A
// box is its size (32 bits, big-endian; 1 when a 64-bit size follows the type, 0 to the end), its type and
// its contents.
std::span<const std::uint8_t> ChildBox(std::span<const std::uint8_t> boxes, std::string_view type)
{
    const auto number = [&](std::size_t at, int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | boxes[at + static_cast<std::size_t>(i)];
        return value;
    };
    for (std::size_t at = 0; boxes.size() - at >= 8;) {
        std::uint64_t size = number(at, 4);
        std::size_t header = 8;
        if (size == 1 && boxes.size() - at >= 16) {
            size = number(at + 8, 8);
            header = 16;
        } else if (size == 0) {
            size = boxes.size() - at;
        }
        if (size < header || size > boxes.size() - at)
            return {};
        if (std::string_view(reinterpret_cast<const char*>(&boxes[at + 4]), 4) == type)
            return boxes.subspan(at + header, static_cast<std::size_t>(size) - header);
        at += static_cast<std::size_t>(size);
    }
    return {};
}

// Whether the file's item properties (meta, whose contents follow its version and flags, then iprp, then ipco)
// hold a rotation or a mirror.
bool HasTurnOrMirror(std::span<const std::uint8_t> file)
{
    const std::span<const std::uint8_t> meta = ChildBox(file, "meta");
    if (meta.size() < 4)
        return false;
    const std::span<const std::uint8_t> properties = ChildBox(ChildBox(meta.subspan(4), "iprp"), "ipco");
    return !ChildBox(properties, "irot").empty() || !ChildBox(properties, "imir").empty();
}

// The orientation of the picture's Exif block, whose first four bytes give the offset of its TIFF data after
// them; upright without one. Only a file without a turn or a mirror of its own is turned by it: a phone that
// writes both writes the same turn twice, and some encoders keep a tagged photo's Exif block and write no turn.
PictureOrientation ExifOrientationOf(const heif_image_handle* handle, std::span<const std::uint8_t> file)
{
    heif_item_id id = 0;
    if (HasTurnOrMirror(file) || heif_image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &id, 1) != 1)
        return {};
    std::vector<std::uint8_t> block(heif_image_handle_get_metadata_size(handle, id));
    if (block.size() < 4 || heif_image_handle_get_metadata(handle, id, block.data()).code != heif_error_Ok)
        return {};
    const std::uint32_t offset =
        std::uint32_t{block[0]} << 24 | std::uint32_t{block[1]} << 16 | std::uint32_t{block[2]} << 8 | block[3];
    if (offset > block.size() - 4)
        return {};
    return ExifBlockOrientation(std::span<const std::uint8_t>(block).subspan(4 + offset));
}

// Raises every error.
void PaintHeif(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background)
{
    const std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    if (!context)
        throw Exception(Format("No memory left for reading the HEIF file %s", fileName.c_str()));
    // libheif's own limit is on each side; no side of a picture within the pixel limit is longer than the limit
    // itself, while a long panorama within it must be read. The limit on the whole picture is checked below.
    heif_context_set_maximum_image_size_limit(context.get(), static_cast<int>(MaxPicturePixels));
    const LargeBuffer bytes = ReadPictureFile(fileName, "HEIF");
    Check(heif_context_read_from_memory_without_copy(context.get(), bytes.Data(), bytes.Size(), nullptr), fileName);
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
    CheckPicturePixels(codedWidth, codedHeight);
    CheckHeifCanvases({bytes.Data(), bytes.Size()}, fileName);
    // The decoded planes, and the picture of four bytes a pixel converted from them.
    const PictureMemoryHold memory(std::uint64_t{8} * codedWidth * codedHeight);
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
    const StoredPainter paint = [&](TBitmap& stored, const SamplingPlan& storedPlan) {
        PaintRgbaPicture(rgba, static_cast<std::size_t>(stride), decodedWidth, decodedHeight, stored, storedPlan,
                         background);
    };
    PaintUpright(paint, target, plan, ExifOrientationOf(handle.get(), {bytes.Data(), bytes.Size()}));
}

}  // namespace

PULVANE_DECODER_MODULE(PaintHeif);
