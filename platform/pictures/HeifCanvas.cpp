#include "platform/pictures/HeifCanvas.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/pictures/PictureLimits.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

// Big-endian fields read in order from a span. A read past the end yields 0 and marks the reader failed, so that
// a caller reads a whole record and then asks once whether it was all there.
class FieldReader {
public:
    explicit FieldReader(Bytes bytes) : bytes_(bytes) {}

    std::uint64_t Number(std::size_t size)
    {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : Take(size))
            value = value << 8 | byte;
        return value;
    }

    Bytes Take(std::size_t size)
    {
        if (failed_ || size > bytes_.size() - at_) {
            failed_ = true;
            return {};
        }
        at_ += size;
        return bytes_.subspan(at_ - size, size);
    }

    Bytes Rest() { return Take(bytes_.size() - at_); }
    bool AtEnd() const { return at_ == bytes_.size(); }
    bool Failed() const { return failed_; }

private:
    Bytes bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

struct Box {
    std::string_view Type;
    Bytes Contents;
    std::uint64_t Size;  // with its header
};

// The boxes that fill `bytes`, up to the first that does not fit. A box is its size (32 bits; 1 when 64 bits
// follow the type, 0 to the end), its type and its contents.
std::vector<Box> BoxesIn(Bytes bytes)
{
    std::vector<Box> boxes;
    FieldReader reader(bytes);
    for (std::size_t left = bytes.size(); left >= 8;) {
        std::uint64_t size = reader.Number(4);
        const Bytes type = reader.Take(4);
        std::uint64_t header = 8;
        if (size == 1) {
            size = reader.Number(8);
            header = 16;
        } else if (size == 0) {
            size = left;
        }
        if (reader.Failed() || size < header || size > left)
            break;
        boxes.push_back({{reinterpret_cast<const char*>(type.data()), 4}, reader.Take(size - header), size});
        left -= size;
    }
    return boxes;
}

std::optional<Box> Child(Bytes boxes, std::string_view type)
{
    for (const Box& box : BoxesIn(boxes))
        if (box.Type == type)
            return box;
    return std::nullopt;
}

Bytes ChildContents(Bytes boxes, std::string_view type)
{
    const std::optional<Box> box = Child(boxes, type);
    return box ? box->Contents : Bytes{};
}

// A full box's contents open with its version (8 bits) and flags (24 bits).
struct FullBox {
    std::uint8_t Version = 0;
    std::uint32_t Flags = 0;
};

FullBox ReadFullBox(FieldReader& reader)
{
    return {static_cast<std::uint8_t>(reader.Number(1)), static_cast<std::uint32_t>(reader.Number(3))};
}

// Where a file names an item twice, in any of its boxes, libheif takes the first: so does every reader here.

// The type of each item the item information names (item info entries of versions 2 and 3; the earlier ones
// give no type).
std::map<std::uint32_t, std::string> ItemTypes(Bytes iinf)
{
    FieldReader reader(iinf);
    const FullBox box = ReadFullBox(reader);
    reader.Number(box.Version == 0 ? 2 : 4);  // the count of entries, which the boxes after it give again
    std::map<std::uint32_t, std::string> types;
    for (const Box& entry : BoxesIn(reader.Rest())) {
        FieldReader fields(entry.Contents);
        const FullBox infe = ReadFullBox(fields);
        if (entry.Type != "infe" || infe.Version < 2)
            continue;
        const auto item = static_cast<std::uint32_t>(fields.Number(infe.Version == 2 ? 2 : 4));
        fields.Number(2);  // protection index
        const Bytes type = fields.Take(4);
        if (!fields.Failed())
            types.emplace(item, std::string(reinterpret_cast<const char*>(type.data()), 4));
    }
    return types;
}

// The first bytes of each item's data, its extents joined in order, as libheif joins them. From the file
// (construction method 0) an extent past the file's end spoils the item (libheif fails to read it); from the item
// data box (1) libheif drops such an extent without a word and goes on with the next. Neither reads the data
// reference: data said to be in another file is read from this one. An item built another way is none (empty).
std::map<std::uint32_t, std::vector<std::uint8_t>> ItemData(Bytes iloc, Bytes file, Bytes idat, std::size_t enough)
{
    FieldReader reader(iloc);
    const FullBox box = ReadFullBox(reader);
    const std::uint64_t sizes = reader.Number(1);
    const std::uint64_t moreSizes = reader.Number(1);
    // libheif reads a field of 4 or 8 bytes, and of any other size nothing (a value of 0); an extent's index
    // only from version 2 of the box.
    const auto read = [](std::uint64_t size) { return size == 4 || size == 8 ? static_cast<std::size_t>(size) : 0; };
    const std::size_t offsetSize = read(sizes >> 4);
    const std::size_t lengthSize = read(sizes & 15);
    const std::size_t baseOffsetSize = read(moreSizes >> 4);
    const std::size_t indexSize = box.Version < 2 ? 0 : read(moreSizes & 15);
    const std::size_t idSize = box.Version < 2 ? 2 : 4;
    std::map<std::uint32_t, std::vector<std::uint8_t>> data;
    for (std::uint64_t count = reader.Number(idSize); count > 0 && !reader.Failed(); --count) {
        const auto item = static_cast<std::uint32_t>(reader.Number(idSize));
        const std::uint64_t method = box.Version == 0 ? 0 : reader.Number(2) & 15;
        reader.Number(2);  // the data reference
        const std::uint64_t baseOffset = reader.Number(baseOffsetSize);
        const Bytes source = method == 0 ? file : idat;
        std::vector<std::uint8_t> joined;
        bool usable = method <= 1;
        for (std::uint64_t extents = reader.Number(2); extents > 0 && !reader.Failed(); --extents) {
            reader.Number(indexSize);
            const std::uint64_t offset = reader.Number(offsetSize);
            const std::uint64_t start = baseOffset + offset;  // wraps, as libheif's sum does
            const std::uint64_t length = reader.Number(lengthSize);
            if ((method == 0 && start < offset) || start > source.size() || length > source.size() - start) {
                usable = usable && method == 1;
                continue;
            }
            const Bytes extent =
                source.subspan(start, std::min(length, std::uint64_t{enough - std::min(enough, joined.size())}));
            joined.insert(joined.end(), extent.begin(), extent.end());
        }
        if (!reader.Failed())
            data.emplace(item, usable ? std::move(joined) : std::vector<std::uint8_t>{});
    }
    return data;
}

// The size of each item's image spatial extents property, through the property associations.
std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> ItemExtents(Bytes iprp)
{
    const std::vector<Box> properties = BoxesIn(ChildContents(iprp, "ipco"));
    FieldReader reader(ChildContents(iprp, "ipma"));
    const FullBox box = ReadFullBox(reader);
    std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> extents;
    for (std::uint64_t count = reader.Number(4); count > 0 && !reader.Failed(); --count) {
        const auto item = static_cast<std::uint32_t>(reader.Number(box.Version == 0 ? 2 : 4));
        for (std::uint64_t associations = reader.Number(1); associations > 0 && !reader.Failed(); --associations) {
            // The property's place among the properties, from 1, under a bit that says whether it is essential.
            const std::uint64_t index = reader.Number(box.Flags & 1 ? 2 : 1) & (box.Flags & 1 ? 0x7FFF : 0x7F);
            if (index == 0 || index > properties.size() || properties[index - 1].Type != "ispe")
                continue;
            FieldReader ispe(properties[index - 1].Contents);
            ReadFullBox(ispe);
            const auto width = static_cast<std::uint32_t>(ispe.Number(4));
            const auto height = static_cast<std::uint32_t>(ispe.Number(4));
            if (!ispe.Failed())
                extents.emplace(item, std::pair{width, height});
        }
    }
    return extents;
}

// The pictures each item is derived from, the first "dimg" reference of each, as libheif reads the references:
// one after another through the whole box, each a box header whose size it does not heed, the item, a count
// and that many items, stopping early where the box ends.
std::map<std::uint32_t, std::vector<std::uint32_t>> DerivedFrom(Bytes iref)
{
    FieldReader reader(iref);
    const std::size_t idSize = ReadFullBox(reader).Version == 0 ? 2 : 4;
    std::map<std::uint32_t, std::vector<std::uint32_t>> references;
    while (!reader.AtEnd() && !reader.Failed()) {
        const std::uint64_t size = reader.Number(4);
        const Bytes type = reader.Take(4);
        reader.Number(size == 1 ? 8 : 0);
        const bool dimg = std::ranges::equal(type, std::string_view("dimg"));
        reader.Take(std::ranges::equal(type, std::string_view("uuid")) ? 16 : 0);
        const auto from = static_cast<std::uint32_t>(reader.Number(idSize));
        std::vector<std::uint32_t> to;
        for (std::uint64_t count = reader.Number(2); count > 0 && !reader.Failed(); --count) {
            to.push_back(static_cast<std::uint32_t>(reader.Number(idSize)));
            if (reader.AtEnd())
                break;
        }
        if (dimg && !reader.Failed())
            references.emplace(from, std::move(to));
    }
    return references;
}

// The canvas a grid's data (its version, its flags, its rows and columns less one) or an overlay's (its
// version, its flags, then four 16-bit fill values) claims, its sides 32 bits wide where the flags' lowest bit
// is set and 16 otherwise, and a grid's rows and columns; false when the data is too short.
bool ReadCanvas(const std::vector<std::uint8_t>& data, HeifComposedItem& item)
{
    FieldReader reader(data);
    reader.Number(1);
    const std::uint64_t flags = reader.Number(1);
    if (item.Type == "grid") {
        item.Rows = static_cast<std::uint32_t>(reader.Number(1) + 1);
        item.Columns = static_cast<std::uint32_t>(reader.Number(1) + 1);
    } else {
        reader.Take(8);
    }
    const std::size_t side = flags & 1 ? 4 : 2;
    item.CanvasWidth = static_cast<std::uint32_t>(reader.Number(side));
    item.CanvasHeight = static_cast<std::uint32_t>(reader.Number(side));
    return !reader.Failed();
}

// Whether `count` tiles of `tile` pixels reach across `side`, and one fewer would not.
bool Covers(std::uint64_t count, std::uint64_t tile, std::uint64_t side)
{
    return (count - 1) * tile < side && side <= count * tile;
}

void CheckGridTiles(const HeifComposedItem& grid, const AnsiString& fileName)
{
    // libheif refuses by itself a grid that names another number of tiles than its rows and columns hold.
    const auto sized = [](const std::pair<std::uint32_t, std::uint32_t>& tile) {
        return tile.first > 0 && tile.second > 0;
    };
    if (grid.Tiles.size() != std::size_t{grid.Rows} * grid.Columns || !std::ranges::all_of(grid.Tiles, sized))
        return;
    const auto [width, height] = grid.Tiles.front();
    if (std::ranges::count(grid.Tiles, grid.Tiles.front()) != std::ssize(grid.Tiles))
        throw Exception(Format("HEIF file %s has a grid whose tiles are not all of one size", fileName.c_str()));
    if (!Covers(grid.Columns, width, grid.CanvasWidth) || !Covers(grid.Rows, height, grid.CanvasHeight))
        throw Exception(Format("HEIF file %s has a grid of %u x %u tiles of %u x %u pixels, which does not fit its "
                               "canvas of %u x %u pixels",
                               fileName.c_str(), grid.Columns, grid.Rows, width, height, grid.CanvasWidth,
                               grid.CanvasHeight));
}

}  // namespace

std::vector<HeifComposedItem> HeifComposedItems(std::span<const std::uint8_t> file)
{
    FieldReader metaReader(ChildContents(file, "meta"));
    ReadFullBox(metaReader);
    const Bytes meta = metaReader.Rest();
    // libheif reads an extent of the item data box as far as the box's whole size counted from its contents, that
    // is past their end into the box after it: what it reads there is read here too.
    const std::optional<Box> idat = Child(meta, "idat");
    Bytes fromIdat;
    if (idat) {
        const Bytes rest = file.subspan(static_cast<std::size_t>(idat->Contents.data() - file.data()));
        fromIdat = rest.first(static_cast<std::size_t>(std::min<std::uint64_t>(idat->Size, rest.size())));
    }
    // No canvas's data reaches past a grid's 12 bytes or an overlay's 18.
    const std::map<std::uint32_t, std::vector<std::uint8_t>> data =
        ItemData(ChildContents(meta, "iloc"), file, fromIdat, 18);
    const std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> extents =
        ItemExtents(ChildContents(meta, "iprp"));
    const std::map<std::uint32_t, std::vector<std::uint32_t>> derived = DerivedFrom(ChildContents(meta, "iref"));
    std::vector<HeifComposedItem> items;
    for (const auto& [id, type] : ItemTypes(ChildContents(meta, "iinf"))) {
        HeifComposedItem item{.Type = type};
        const auto found = data.find(id);
        if ((type != "grid" && type != "iovl") || found == data.end() || !ReadCanvas(found->second, item))
            continue;
        if (const auto size = extents.find(id); size != extents.end())
            std::tie(item.ExtentsWidth, item.ExtentsHeight) = size->second;
        if (const auto tiles = derived.find(id); type == "grid" && tiles != derived.end())
            for (const std::uint32_t tile : tiles->second)
                item.Tiles.push_back(extents.contains(tile) ? extents.at(tile)
                                                            : std::pair<std::uint32_t, std::uint32_t>{});
        items.push_back(item);
    }
    return items;
}

void CheckHeifCanvases(std::span<const std::uint8_t> file, const AnsiString& fileName)
{
    for (const HeifComposedItem& item : HeifComposedItems(file)) {
        CheckPicturePixels(item.CanvasWidth, item.CanvasHeight);
        // libheif's own encoder writes a grid it turns a quarter with the extents of the turned picture.
        const bool turned = item.CanvasWidth == item.ExtentsHeight && item.CanvasHeight == item.ExtentsWidth;
        if ((item.CanvasWidth != item.ExtentsWidth || item.CanvasHeight != item.ExtentsHeight) && !turned)
            throw Exception(Format("HEIF file %s has a %s whose canvas is %u x %u pixels, not the %u x %u of its "
                                   "picture",
                                   fileName.c_str(), item.Type == "grid" ? "grid" : "overlay", item.CanvasWidth,
                                   item.CanvasHeight, item.ExtentsWidth, item.ExtentsHeight));
        if (item.Type == "grid")
            CheckGridTiles(item, fileName);
    }
}
