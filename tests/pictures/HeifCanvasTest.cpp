// The canvas that a HEIF grid or overlay claims is read from the file's boxes as the standard lays them out:
// the item's type from its item info entry, its data through the item locations of every version, in the file
// or in the item data box, and the extents of the same item through its property associations. A file cut
// anywhere, or a record that does not hold together, yields no canvas at all.
#include "platform/pictures/HeifCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/CaseName.h"

void PrintTo(const HeifComposedItem& item, std::ostream* out)
{
    *out << item.Type << " of " << item.CanvasWidth << " x " << item.CanvasHeight << ", extents " << item.ExtentsWidth
         << " x " << item.ExtentsHeight;
}

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes operator+(Bytes left, const Bytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Bytes BigEndian(std::uint64_t value, int size)
{
    Bytes bytes;
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    return bytes;
}

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes Box(std::string_view type, const Bytes& contents)
{
    return BigEndian(8 + contents.size(), 4) + Text(type) + contents;
}

Bytes FullBox(std::string_view type, int version, std::uint32_t flags, const Bytes& contents)
{
    return Box(type, BigEndian(static_cast<std::uint64_t>(version), 1) + BigEndian(flags, 3) + contents);
}

// A grid's data: version 0, its flags, its rows and columns less one, then its canvas.
Bytes GridData(std::uint32_t width, std::uint32_t height, bool longSides = false, std::uint8_t rows = 1,
               std::uint8_t columns = 2)
{
    const int side = longSides ? 4 : 2;
    return Bytes{0, longSides ? std::uint8_t{1} : std::uint8_t{0}, static_cast<std::uint8_t>(rows - 1),
                 static_cast<std::uint8_t>(columns - 1)} +
           BigEndian(width, side) + BigEndian(height, side);
}

// An overlay's data: version 0, its flags, four fill values, then its canvas and one picture's place.
Bytes OverlayData(std::uint32_t width, std::uint32_t height, bool longSides = false)
{
    const int side = longSides ? 4 : 2;
    return Bytes{0, longSides ? std::uint8_t{1} : std::uint8_t{0}} + BigEndian(0xFFFF, 8) + BigEndian(width, side) +
           BigEndian(height, side) + BigEndian(0, 2 * side);
}

// How the file stores item 2, the composed one, beside item 1, a coded tile of 64 x 64 pixels whose data is the
// file type box, and the items item 2 is derived from.
struct Layout {
    std::string Type = "grid";
    Bytes Data = GridData(11270, 8460);
    int InfeVersion = 2;
    int IlocVersion = 1;
    int Method = 1;  // 0 in the file, 1 in the item data box
    int OffsetSize = 4;
    int LengthSize = 4;
    int BaseOffsetSize = 0;
    int IndexSize = 0;
    int Extents = 1;               // the data cut in this many pieces, one after the other
    bool LostExtentFirst = false;  // before them an extent that reaches past its source
    std::uint64_t DataReference = 0;
    std::uint64_t ExtraLength = 0;  // claimed by the last extent beyond the data
    std::uint32_t IpmaFlags = 0;
    bool WithExtents = true;  // an image spatial extents property
    std::uint32_t ExtentsWidth = 16;
    std::uint32_t ExtentsHeight = 12;
    bool ExtentsTwice = false;              // then item 1's too
    std::vector<std::uint32_t> Tiles = {};  // a reference of item 2 to these items, when there are any
    int IrefVersion = 0;
    std::uint32_t ReferenceSize = 0;  // what the reference's box header claims, when not its own size
};

Bytes InfoEntry(int version, std::uint32_t item, std::string_view type)
{
    const Bytes id = BigEndian(item, version == 3 ? 4 : 2);
    if (version < 2)  // its name and content type, no item type
        return FullBox("infe", version, 0, id + BigEndian(0, 2) + Text(type) + Bytes{0, 0});
    return FullBox("infe", version, 0, id + BigEndian(0, 2) + Text(type) + Bytes{0});
}

// The bytes libheif reads for a field of the item locations of that size: 4 or 8, and nothing for any other.
int Read(int size) { return size == 4 || size == 8 ? size : 0; }

// The item locations: item 1 at the file's start, item 2's data in pieces from `start` of its source.
Bytes Locations(const Layout& layout, std::uint64_t start)
{
    const int idSize = layout.IlocVersion < 2 ? 2 : 4;
    const auto entry = [&](std::uint32_t item, int method, std::uint64_t base, const std::vector<Bytes>& extents) {
        Bytes bytes = BigEndian(item, idSize);
        if (layout.IlocVersion > 0)
            bytes = bytes + BigEndian(static_cast<std::uint64_t>(method), 2);
        bytes = bytes + BigEndian(item == 2 ? layout.DataReference : 0, 2) +
                BigEndian(base, Read(layout.BaseOffsetSize)) + BigEndian(extents.size(), 2);
        for (const Bytes& extent : extents)
            bytes = bytes + BigEndian(0, layout.IlocVersion > 1 ? Read(layout.IndexSize) : 0) + extent;
        return bytes;
    };
    const std::uint64_t base = Read(layout.BaseOffsetSize) > 0 ? start : 0;
    std::vector<Bytes> pieces;
    if (layout.LostExtentFirst)
        pieces.push_back(BigEndian(start - base, Read(layout.OffsetSize)) +
                         BigEndian(1000000, Read(layout.LengthSize)));
    const std::size_t piece = layout.Data.size() / static_cast<std::size_t>(layout.Extents);
    for (int index = 0; index < layout.Extents; ++index) {
        const std::size_t from = piece * static_cast<std::size_t>(index);
        const std::size_t length = index + 1 == layout.Extents ? layout.Data.size() - from : piece;
        pieces.push_back(
            BigEndian(start - base + from, Read(layout.OffsetSize)) +
            BigEndian(length + (index + 1 == layout.Extents ? layout.ExtraLength : 0), Read(layout.LengthSize)));
    }
    const Bytes tile = entry(1, 0, 0, {BigEndian(0, Read(layout.OffsetSize)) + BigEndian(8, Read(layout.LengthSize))});
    return FullBox("iloc", layout.IlocVersion, 0,
                   BigEndian(static_cast<std::uint64_t>(layout.OffsetSize << 4 | layout.LengthSize), 1) +
                       BigEndian(static_cast<std::uint64_t>(layout.BaseOffsetSize << 4 | layout.IndexSize), 1) +
                       BigEndian(2, idSize) + tile + entry(2, layout.Method, base, pieces));
}

// Item 1's extents 64 x 64, item 2's those of the layout.
Bytes Properties(const Layout& layout)
{
    const auto extents = [](std::uint32_t width, std::uint32_t height) {
        return FullBox("ispe", 0, 0, BigEndian(width, 4) + BigEndian(height, 4));
    };
    const int index = layout.IpmaFlags & 1 ? 2 : 1;
    const std::uint64_t essential = layout.IpmaFlags & 1 ? 0x8000 : 0x80;
    const Bytes associations = BigEndian(1, 2) + BigEndian(1, 1) + BigEndian(essential | 1, index) + BigEndian(2, 2) +
                               (layout.ExtentsTwice  ? BigEndian(2, 1) + BigEndian(2, index) + BigEndian(1, index)
                                : layout.WithExtents ? BigEndian(1, 1) + BigEndian(2, index)
                                                     : BigEndian(0, 1));
    return Box("iprp", Box("ipco", extents(64, 64) + extents(layout.ExtentsWidth, layout.ExtentsHeight)) +
                           FullBox("ipma", 0, layout.IpmaFlags, BigEndian(2, 4) + associations));
}

// The references of item 2 to its tiles; none without tiles.
Bytes References(const Layout& layout)
{
    if (layout.Tiles.empty())
        return {};
    const int idSize = layout.IrefVersion == 0 ? 2 : 4;
    Bytes reference = BigEndian(2, idSize) + BigEndian(layout.Tiles.size(), 2);
    for (const std::uint32_t tile : layout.Tiles)
        reference = reference + BigEndian(tile, idSize);
    reference = Box("dimg", reference);
    if (layout.ReferenceSize != 0) {
        const Bytes size = BigEndian(layout.ReferenceSize, 4);
        std::copy(size.begin(), size.end(), reference.begin());
    }
    return FullBox("iref", layout.IrefVersion, 0, reference);
}

// A file type box; item 2's data in a media data box when it is in the file; then the meta box, last, its item
// data box first and a free box of 16 bytes after it.
Bytes HeifFile(const Layout& layout)
{
    const Bytes fileType = Box("ftyp", Text("heic") + BigEndian(0, 4) + Text("mif1heic"));
    const bool inFile = layout.Method == 0;
    const Bytes mediaData = inFile ? Box("mdat", layout.Data) : Bytes{};
    const Bytes info = FullBox("iinf", 0, 0,
                               BigEndian(2, 2) + InfoEntry(layout.InfeVersion, 1, "hvc1") +
                                   InfoEntry(layout.InfeVersion, 2, layout.Type));
    const Bytes locations = Locations(layout, inFile ? fileType.size() + 8 : 0);
    return fileType + mediaData +
           FullBox("meta", 0, 0,
                   Box("idat", inFile ? Bytes{} : layout.Data) + Box("free", Bytes(8, 0)) + info + locations +
                       Properties(layout) + References(layout));
}

struct CanvasCase {
    const char* Name;
    Layout Stored;
    std::vector<HeifComposedItem> Expected;

    friend void PrintTo(const CanvasCase& c, std::ostream* out) { *out << c.Name; }
};

const HeifComposedItem WideGrid = {"grid", 11270, 8460, 16, 12, 1, 2};
const HeifComposedItem TiledGrid = {"grid", 11270, 8460, 16, 12, 1, 2, {{64, 64}, {0, 0}}};

const CanvasCase CanvasCases[] = {
    {"GridInItemData", {}, {WideGrid}},
    {"GridWithLongSides", {.Data = GridData(70000, 3, true)}, {{"grid", 70000, 3, 16, 12, 1, 2}}},
    {"GridInFileFromBaseOffset",
     {.IlocVersion = 0, .Method = 0, .OffsetSize = 8, .LengthSize = 8, .BaseOffsetSize = 4},
     {WideGrid}},
    {"GridInFileOfVersion2Locations", {.IlocVersion = 2, .Method = 0, .IndexSize = 4}, {WideGrid}},
    {"OverlayOfVersion3Entries",
     {.Type = "iovl", .Data = OverlayData(640, 480), .InfeVersion = 3, .IlocVersion = 2, .OffsetSize = 0},
     {{"iovl", 640, 480, 16, 12}}},
    {"OverlayWithLongSides", {.Type = "iovl", .Data = OverlayData(100000, 2, true)}, {{"iovl", 100000, 2, 16, 12}}},
    {"DataInThreeExtents", {.Extents = 3}, {WideGrid}},
    // libheif reads no index before version 2, and fields of sizes other than 4 and 8 as 0.
    {"IndexSizeOfVersion1", {.IndexSize = 4}, {WideGrid}},
    {"FieldsOfOtherSizes", {.OffsetSize = 2, .BaseOffsetSize = 1, .IndexSize = 2}, {WideGrid}},
    // libheif drops an extent of the item data box that reaches past it, and goes on with the next.
    {"ItemDataAfterALostExtent", {.LostExtentFirst = true}, {WideGrid}},
    // Neither libheif nor the standard reads the data from another file: libheif reads it from this one.
    {"DataSaidToBeInAnotherFile", {.DataReference = 1}, {WideGrid}},
    {"DataInTheFileSaidToBeInAnother", {.Method = 0, .DataReference = 5}, {WideGrid}},
    {"LongPropertyIndices", {.IpmaFlags = 1}, {WideGrid}},
    {"WithoutExtents", {.WithExtents = false}, {{"grid", 11270, 8460, 0, 0, 1, 2}}},
    // The tiles: item 1, and item 3 that has no extents.
    {"GridOfTiles", {.Tiles = {1, 3}}, {TiledGrid}},
    {"GridOfTilesOfLongIds", {.Tiles = {1, 3}, .IrefVersion = 1}, {TiledGrid}},
    // libheif reads the references through the box whatever size each claims.
    {"ReferenceOfAWrongSize", {.Tiles = {1, 3}, .ReferenceSize = 200}, {TiledGrid}},
    {"TheFirstOfTwoExtents", {.ExtentsTwice = true}, {WideGrid}},
    // Nothing to read, or nothing that holds together: no canvas.
    {"CodedPicture", {.Type = "hvc1"}, {}},
    {"ItemInfoOfVersion1", {.InfeVersion = 1}, {}},
    {"GridDataTooShort", {.Data = Bytes(7, 0)}, {}},
    {"OverlayDataTooShort", {.Type = "iovl", .Data = Bytes(13, 0)}, {}},
    {"ExtentPastTheFile", {.Method = 0, .ExtraLength = 1000000}, {}},
    {"FileDataAfterALostExtent", {.Method = 0, .LostExtentFirst = true}, {}},
    // libheif reads nothing for an extent of no length.
    {"LengthOfZero", {.Method = 0, .LengthSize = 0}, {}},
    {"ConstructedAnotherWay", {.Method = 2}, {}},
};

class ComposedItems : public testing::TestWithParam<CanvasCase> {};

TEST_P(ComposedItems, GiveTheCanvasTheirDataClaims)
{
    EXPECT_EQ(HeifComposedItems(HeifFile(GetParam().Stored)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ComposedItems, testing::ValuesIn(CanvasCases), CaseName());

// A grid is checked against the tiles it names, item 1 of 64 x 64 pixels (and item 2, the grid itself, where a
// tile of another size is wanted), its canvas the size of its extents.
struct TilesCase {
    const char* Name;
    std::uint8_t Rows;
    std::uint8_t Columns;
    std::uint32_t Width;
    std::uint32_t Height;
    std::vector<std::uint32_t> Tiles;
    std::string Refusal;  // a part of the message; empty when the grid is let through

    friend void PrintTo(const TilesCase& c, std::ostream* out) { *out << c.Name; }
};

const TilesCase TilesCases[] = {
    {"OneTileCutToItsCanvas", 1, 1, 16, 12, {1}, ""},
    {"TilesCutOnTheRightAndAtTheBottom", 2, 3, 130, 65, {1, 1, 1, 1, 1, 1}, ""},
    {"TilesFillingTheirCanvas", 2, 2, 128, 128, {1, 1, 1, 1}, ""},
    {"ShortOfTheCanvas",
     1,
     1,
     65280,
     1031,
     {1},
     "has a grid of 1 x 1 tiles of 64 x 64 pixels, which does not fit its canvas of 65280 x 1031 pixels"},
    {"ShortOfItsHeightOnly", 2, 2, 128, 129, {1, 1, 1, 1}, "has a grid of 2 x 2 tiles of 64 x 64 pixels"},
    {"WithAColumnToSpare", 1, 2, 64, 12, {1, 1}, "has a grid of 2 x 1 tiles of 64 x 64 pixels"},
    {"WithARowToSpare", 2, 1, 16, 64, {1, 1}, "has a grid of 1 x 2 tiles of 64 x 64 pixels"},
    {"OfTilesOfTwoSizes", 1, 2, 80, 12, {1, 2}, "has a grid whose tiles are not all of one size"},
    // libheif refuses these itself, before it builds the canvas.
    {"NamingFewerTilesThanItHolds", 1, 2, 65280, 1031, {1}, ""},
    {"OfATileWithoutExtents", 1, 1, 65280, 1031, {3}, ""},
};

class GridTiles : public testing::TestWithParam<TilesCase> {};

TEST_P(GridTiles, MustCoverTheirCanvasAndNoMore)
{
    const TilesCase& c = GetParam();
    const Bytes file = HeifFile({.Data = GridData(c.Width, c.Height, false, c.Rows, c.Columns),
                                 .ExtentsWidth = c.Width,
                                 .ExtentsHeight = c.Height,
                                 .Tiles = c.Tiles});
    std::string refusal;
    try {
        CheckHeifCanvases(file, "tiled.heic");
    } catch (const Exception& error) {
        refusal = error.Message;
    }
    if (c.Refusal.empty())
        EXPECT_EQ(refusal, "");
    else
        EXPECT_NE(refusal.find("HEIF file tiled.heic " + c.Refusal), std::string::npos) << refusal;
}

INSTANTIATE_TEST_SUITE_P(Grids, GridTiles, testing::ValuesIn(TilesCases), CaseName());

// An overlay has no tiles to check.
TEST(OverlayOfItsPictureSize, IsLetThrough)
{
    EXPECT_NO_THROW(CheckHeifCanvases(HeifFile({.Type = "iovl", .Data = OverlayData(16, 12)}), "overlay.heic"));
}

// The meta box comes last, so that every cut of the file cuts it, and with it every box it holds.
TEST(ComposedItemsOfACutFile, AreNone)
{
    for (const Layout& layout : {Layout{}, Layout{.IlocVersion = 0, .Method = 0}}) {
        const Bytes file = HeifFile(layout);
        ASSERT_EQ(HeifComposedItems(file), std::vector{WideGrid});
        for (std::size_t size = 0; size < file.size(); ++size)
            EXPECT_TRUE(
                HeifComposedItems(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size))).empty())
                << "cut at " << size << " of " << file.size();
    }
}

// libheif reads an extent of the item data box up to the box's whole size, into the box after it: the canvas
// it then builds is the one read here. The item data box holds the grid's first four bytes (zeros); the next
// four, 0 and 16, are the size of the free box after it.
TEST(ComposedItemsInItemData, AreReadIntoTheNextBoxAsLibheifReadsThem)
{
    const Bytes whole = HeifFile({.Data = Bytes(4, 0), .ExtraLength = 4});
    EXPECT_EQ(HeifComposedItems(whole), (std::vector<HeifComposedItem>{{"grid", 0, 16, 16, 12, 1, 1}}));
}

// Whatever a box's size says, it is never read past the file's end.
TEST(ComposedItemsOfBoxesLargerThanTheFile, AreNone)
{
    const Bytes file = HeifFile({});
    for (const std::uint64_t size : {std::uint64_t{0xFFFFFFFF}, std::uint64_t{1}, std::uint64_t{7}}) {
        Bytes broken = file;
        // The meta box's size, at the end of the file type box.
        const std::size_t meta = 8 + 4 + 4 + 8;
        const Bytes field = BigEndian(size, 4);
        std::copy(field.begin(), field.end(), broken.begin() + static_cast<std::ptrdiff_t>(meta));
        EXPECT_TRUE(HeifComposedItems(broken).empty()) << size;
    }
}

}  // namespace
