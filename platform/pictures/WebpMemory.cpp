#include "platform/pictures/WebpMemory.h"

std::uint64_t WebpDecodeBytes(const WebPBitstreamFeatures& features, std::uint64_t fileBytes)
{
    const auto width = static_cast<std::uint32_t>(features.width);
    const std::uint64_t pixels = std::uint64_t{width} * static_cast<std::uint32_t>(features.height);
    if (features.has_animation)
        return fileBytes + 12 * pixels;
    // A chunk is a thirty-second of the file: its rows are an eighth of a lossless picture's RGBA, less of a
    // lossy picture's planes, with room for a file coded unevenly; libwebp's caches of decoded and filtered
    // rows take a few hundred bytes a column.
    const std::uint64_t rows = pixels / 4 + 256 * std::uint64_t{width};
    const bool lossless = features.format == 2;
    // A lossy picture's alpha plane is decoded whole, through its own lossless pixels where it is coded so.
    return fileBytes + rows + (lossless ? 4 * pixels : features.has_alpha ? 5 * pixels : 0);
}
