#include "platform/pictures/WebpMemory.h"

std::uint64_t WebpDecodeBytes(const WebPBitstreamFeatures& features, std::uint64_t fileBytes)
{
    const auto width = static_cast<std::uint32_t>(features.width);
    const std::uint64_t pixels = std::uint64_t{width} * static_cast<std::uint32_t>(features.height);
    if (features.has_animation)
        return fileBytes + 12 * pixels;
    // A chunk is about a sixtieth of the file, so its rows are a sixteenth of the RGBA picture with room for a
    // file coded unevenly; libwebp's own rows (its caches of decoded and filtered rows) take a few hundred
    // bytes a column.
    const std::uint64_t rows = pixels + 256 * std::uint64_t{width};
    const bool lossless = features.format == 2;
    return fileBytes + rows + (lossless ? 4 * pixels : features.has_alpha ? pixels : 0);
}
