#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/SysUtils.h"

// A picture that a HEIF file composes of others: a grid of tiles or an overlay of pictures, laid on a canvas
// whose size is in the item's own data, where libheif reads it only as it decodes. Extents are the size its
// image spatial extents property gives, 0 x 0 when it has none; a grid's tiles are the extents of each picture
// it names, in order, 0 x 0 for one that has none.
struct HeifComposedItem {
    std::string Type;  // "grid" or "iovl"
    std::uint32_t CanvasWidth = 0;
    std::uint32_t CanvasHeight = 0;
    std::uint32_t ExtentsWidth = 0;
    std::uint32_t ExtentsHeight = 0;
    std::uint32_t Rows = 0;  // a grid's, from its data
    std::uint32_t Columns = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Tiles = {};

    friend bool operator==(const HeifComposedItem&, const HeifComposedItem&) = default;
};

// Every grid and overlay of the file whose canvas could be read: its item found in the item information,
// its data through the item locations (in the file or in the item data box). Every read is bounds-checked; a
// box that is cut or broken yields no item, and its errors are left to libheif's reading.
std::vector<HeifComposedItem> HeifComposedItems(std::span<const std::uint8_t> file);

// Raises, before libheif allocates a canvas, when a grid or an overlay of the file claims a canvas past the
// pixel limit (the pixel limit's own message), or one that is not the size of its picture's extents: the
// standard requires them equal, and libheif's own encoder writes them so, or swapped where it turns the picture.
// Raises too when a grid's tiles are not all of one size, or its rows and columns of them do not cover its
// canvas or cover it with a row or a column to spare: libheif builds the whole canvas first, whatever its tiles.
void CheckHeifCanvases(std::span<const std::uint8_t> file, const AnsiString& fileName);
