#include "platform/pictures/JpegXlDecoder.h"

#include <string_view>

#include "platform/pictures/DecoderModules.h"

namespace {

// A naked codestream starts with 0xFF 0x0A; the container with its signature box.
bool IsJxlStart(std::span<const std::uint8_t> firstBytes)
{
    const std::string_view start(reinterpret_cast<const char*>(firstBytes.data()), firstBytes.size());
    return start.starts_with("\xFF\x0A") || start.starts_with(std::string_view("\0\0\0\x0CJXL \x0D\x0A\x87\x0A", 12));
}

const LoadedDecoder Module("jpegxl", "JPEG XL");

}  // namespace

const PictureDecoder JpegXlDecoder = {IsJxlStart, PaintLoaded<Module>};
