/*
 * Tells an SVG by its first bytes and leaves the painting to a module loaded by name.
 */
#include "platform/pictures/SvgDecoder.h"

#include <algorithm>
#include <string_view>

#include "platform/pictures/DecoderModules.h"

namespace {

bool IsSvgStart(std::span<const std::uint8_t> firstBytes)
{
    if (firstBytes.size() >= 2 && firstBytes[0] == 0x1F && firstBytes[1] == 0x8B)
        return true;
    std::string_view text(reinterpret_cast<const char*>(firstBytes.data()), firstBytes.size());
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Text that is empty or all blanks gives npos, which the minimum turns into removing
    // everything; remove_prefix must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    return text.starts_with("<svg") || text.starts_with("<?xml") || text.starts_with("<!--") ||
           text.starts_with("<!DOCTYPE svg");
}

const LoadedDecoder Module("svg", "SVG");

}  // namespace

const PictureDecoder SvgDecoder = {IsSvgStart, PaintLoaded<Module>};
