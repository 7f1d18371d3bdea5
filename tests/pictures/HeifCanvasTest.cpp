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

// A grid's data: version 0, its flags, one row and two columns, then its canvas.
Bytes GridData(std::uint32_t width, std::uint32_t height, bool longSides = false)
{
    const int side = longSides ? 4 : 2;
    return Bytes{0, longSides ? std::uint8_t{1} : std::uint8_t{0}, 0, 1} + BigEndian(width, side) +
           BigEndian(height, side);
}

// An overlay's data: version 0, its flags, four fill values, then its canvas and one picture's place.
Bytes OverlayData(std::uint32_t width, std::uint32_t height, bool longSides = false)
{
    const int side = longSides ? 4 : 2;
    return Bytes{0, longSides ? std::uint8_t{1} : std::uint8_t{0}} + BigEndian(0xFFFF, 8) + BigEndian(width, side) +
           BigEndian(height, side) + BigEndian(0, 2 * side);
}

// How the file stores item 2, the composed one, beside item 1, a coded tile of 64 x 64 pixels whose data is the
// file type box.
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
    int Extents = 1;  // the data cut in this many pieces, one after the other
    std::uint64_t DataReference = 0;
    std::uint64_t ExtraLength = 0;  // claimed by the last extent beyond the data
    std::uint32_t IpmaFlags = 0;
    bool WithExtents = true;    // an image spatial extents property of 16 x 12
    bool ExtentsTwice = false;  // then item 1's too
};

Bytes InfoEntry(int version, std::uint32_t item, std::string_view type)
{
    const Bytes id = BigEndian(item, version == 3 ? 4 : 2);
    if (version < 2)  // its name and content type, no item type
        return FullBox("infe", version, 0, id + BigEndian(0, 2) + Text(type) + Bytes{0, 0});
    return FullBox("infe", version, 0, id + BigEndian(0, 2) + Text(type) + Bytes{0});
}

// The item locations: item 1 at the file's start, item 2's data in pieces from `start` of its source.
Bytes Locations(const Layout& layout, std::uint64_t start)
{
    const int idSize = layout.IlocVersion < 2 ? 2 : 4;
    const auto entry = [&](std::uint32_t item, int method, std::uint64_t base, const std::vector<Bytes>& extents) {
        Bytes bytes = BigEndian(item, idSize);
        if (layout.IlocVersion > 0)
            bytes = bytes + BigEndian(static_cast<std::uint64_t>(method), 2);
        bytes = bytes + BigEndian(item == 2 ? layout.DataReference : 0, 2) + BigEndian(base, layout.BaseOffsetSize) +
                BigEndian(extents.size(), 2);
        for (const Bytes& extent : extents)
            bytes = bytes + BigEndian(0, layout.IlocVersion > 0 ? layout.IndexSize : 0) + extent;
        return bytes;
    };
    const std::uint64_t base = layout.BaseOffsetSize > 0 ? start : 0;
    std::vector<Bytes> pieces;
    const std::size_t piece = layout.Data.size() / static_cast<std::size_t>(layout.Extents);
    for (int index = 0; index < layout.Extents; ++index) {
        const std::size_t from = piece * static_cast<std::size_t>(index);
        const std::size_t length = index + 1 == layout.Extents ? layout.Data.size() - from : piece;
        pieces.push_back(BigEndian(start - base + from, layout.OffsetSize) +
                         BigEndian(length + (index + 1 == layout.Extents ? layout.ExtraLength : 0), layout.LengthSize));
    }
    const Bytes tile = entry(1, 0, 0, {BigEndian(0, layout.OffsetSize) + BigEndian(8, layout.LengthSize)});
    return FullBox("iloc", layout.IlocVersion, 0,
                   BigEndian(static_cast<std::uint64_t>(layout.OffsetSize << 4 | layout.LengthSize), 1) +
                       BigEndian(static_cast<std::uint64_t>(layout.BaseOffsetSize << 4 | layout.IndexSize), 1) +
                       BigEndian(2, idSize) + tile + entry(2, layout.Method, base, pieces));
}

// Item 1's extents 64 x 64, item 2's 16 x 12.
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
    return Box("iprp", Box("ipco", extents(64, 64) + extents(16, 12)) +
                           FullBox("ipma", 0, layout.IpmaFlags, BigEndian(2, 4) + associations));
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
                       Properties(layout));
}

struct CanvasCase {
    const char* Name;
    Layout Stored;
    std::vector<HeifComposedItem> Expected;

    friend void PrintTo(const CanvasCase& c, std::ostream* out) { *out << c.Name; }
};

const HeifComposedItem WideGrid = {"grid", 11270, 8460, 16, 12};

const CanvasCase CanvasCases[] = {
    {"GridInItemData", {}, {WideGrid}},
    {"GridWithLongSides", {.Data = GridData(70000, 3, true)}, {{"grid", 70000, 3, 16, 12}}},
    {"GridInFileFromBaseOffset",
     {.IlocVersion = 0, .Method = 0, .OffsetSize = 8, .LengthSize = 8, .BaseOffsetSize = 4},
     {WideGrid}},
    {"GridInFileOfVersion2Locations", {.IlocVersion = 2, .Method = 0, .IndexSize = 4}, {WideGrid}},
    {"OverlayOfVersion3Entries",
     {.Type = "iovl", .Data = OverlayData(640, 480), .InfeVersion = 3, .IlocVersion = 2, .OffsetSize = 0},
     {{"iovl", 640, 480, 16, 12}}},
    {"OverlayWithLongSides", {.Type = "iovl", .Data = OverlayData(100000, 2, true)}, {{"iovl", 100000, 2, 16, 12}}},
    {"DataInThreeExtents", {.Extents = 3}, {WideGrid}},
    {"LengthOfZeroToTheEnd", {.Method = 0, .LengthSize = 0}, {WideGrid}},
    {"LongPropertyIndices", {.IpmaFlags = 1}, {WideGrid}},
    {"WithoutExtents", {.WithExtents = false}, {{"grid", 11270, 8460, 0, 0}}},
    {"TheFirstOfTwoExtents", {.ExtentsTwice = true}, {WideGrid}},
    // Nothing to read, or nothing that holds together: no canvas.
    {"CodedPicture", {.Type = "hvc1"}, {}},
    {"ItemInfoOfVersion1", {.InfeVersion = 1}, {}},
    {"GridDataTooShort", {.Data = Bytes(7, 0)}, {}},
    {"OverlayDataTooShort", {.Type = "iovl", .Data = Bytes(13, 0)}, {}},
    {"ExtentPastTheFile", {.Method = 0, .ExtraLength = 1000000}, {}},
    {"DataInAnotherFile", {.DataReference = 1}, {}},
    {"ConstructedAnotherWay", {.Method = 2}, {}},
};

class ComposedItems : public testing::TestWithParam<CanvasCase> {};

TEST_P(ComposedItems, GiveTheCanvasTheirDataClaims)
{
    EXPECT_EQ(HeifComposedItems(HeifFile(GetParam().Stored)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ComposedItems, testing::ValuesIn(CanvasCases), CaseName());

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
    EXPECT_EQ(HeifComposedItems(whole), (std::vector<HeifComposedItem>{{"grid", 0, 16, 16, 12}}));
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
