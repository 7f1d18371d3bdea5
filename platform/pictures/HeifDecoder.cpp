#include "platform/pictures/HeifDecoder.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/pictures/DecoderModules.h"

namespace {

// The major brands of a file type box ("ftyp", the file's first box) that libheif takes for its own: its
// pictures and sequences coded in HEVC, AV1 and VVC. "mif1", which says nothing of the coding, is not among
// them.
constexpr std::array<std::string_view, 12> HeifBrands{"heic", "heix", "hevc", "hevx", "heim", "heis",
                                                      "hevm", "hevs", "msf1", "avif", "avis", "vvic"};

bool IsHeifStart(std::span<const std::uint8_t> firstBytes)
{
    if (firstBytes.size() < 12)
        return false;
    const std::string_view start(reinterpret_cast<const char*>(firstBytes.data()), 12);
    return start.substr(4, 4) == "ftyp" && std::ranges::find(HeifBrands, start.substr(8, 4)) != HeifBrands.end();
}

const LoadedDecoder Module("heif", "HEIF");

}  // namespace

const PictureDecoder HeifDecoder = {IsHeifStart, PaintLoaded<Module>};
