#include "platform/pictures/ExifOrientation.h"

#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

struct LoaderDeleter {
    void operator()(ExifLoader* loader) const { exif_loader_unref(loader); }
};

struct DataDeleter {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

constexpr std::array<std::uint8_t, 6> ExifHeader = {'E', 'x', 'i', 'f', 0, 0};

// The tag's value as the Exif block stores it: one SHORT in the block's byte order; 0 for anything else.
int OrientationValue(ExifData& data)
{
    const ExifEntry* entry = exif_content_get_entry(data.ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components != 1 || entry->size < 2)
        return 0;
    return exif_get_short(entry->data, exif_data_get_byte_order(&data));
}

// The orientation of a block that starts with the "Exif\0\0" header, as libexif loads it.
PictureOrientation LoadedOrientation(const unsigned char* bytes, unsigned int size)
{
    if (!bytes || size == 0)
        return {};
    const std::unique_ptr<ExifData, DataDeleter> data(exif_data_new());
    if (!data)
        return {};
    // Read as stored: libexif's option to follow the EXIF standard would make up the tags a picture leaves out.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), bytes, size);
    return PictureOrientation::FromExif(OrientationValue(*data));
}

}  // namespace

PictureOrientation ExifOrientation(const AnsiString& fileName)
{
    // The loader reads the file's markers only up to the Exif block (or the picture's data).
    const std::unique_ptr<ExifLoader, LoaderDeleter> loader(exif_loader_new());
    if (!loader)
        return {};
    exif_loader_write_file(loader.get(), fileName.c_str());
    const unsigned char* bytes = nullptr;
    unsigned int size = 0;
    exif_loader_get_buf(loader.get(), &bytes, &size);
    return LoadedOrientation(bytes, size);
}

PictureOrientation ExifBlockOrientation(std::span<const std::uint8_t> block)
{
    if (block.size() >= ExifHeader.size() && std::equal(ExifHeader.begin(), ExifHeader.end(), block.begin()))
        return LoadedOrientation(block.data(), static_cast<unsigned int>(block.size()));
    // libexif takes a block only after its header.
    std::vector<std::uint8_t> headed(ExifHeader.begin(), ExifHeader.end());
    headed.insert(headed.end(), block.begin(), block.end());
    return LoadedOrientation(headed.data(), static_cast<unsigned int>(headed.size()));
}
