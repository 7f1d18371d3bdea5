/*
 * Converts between BMP files and 0x00RRGGBB pixels. Reading takes the rest of the stream into
 * memory, checks the headers, the palette and the space the rows need, and only then asks the
 * caller for a target to decode into, so a refused file leaves the caller's pixels alone. Writing
 * puts out the two headers, built from a BmpLayout, and then the rows from the bottom up in large
 * blocks. Both directions take their row size from BmpRowBytes, which includes the padding.
 */
#include "platform/vcl/graphics/BmpFormat.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/vcl/graphics/LargeBuffer.h"

namespace {

constexpr std::uint32_t CoreHeaderSize = 12;  // the old OS/2 header: 16-bit sizes, 3-byte palette entries
constexpr std::uint32_t NoCompression = 0;
constexpr std::size_t LargeWriteBytes = std::size_t{1} << 20;

// Fills a header field by field. The offset only moves forward, so the order of the Put calls is
// the layout in the file, and their sizes must add up to no more than N.
template <std::size_t N>
class HeaderWriter {
public:
    explicit HeaderWriter(std::array<std::uint8_t, N>& bytes) : bytes_(bytes) {}
    HeaderWriter& Put(std::uint64_t value, int size)
    {
        // Lowest byte first: 40 put with size 4 becomes 28 00 00 00 in hexadecimal. Bits above the
        // given size are dropped.
        for (int i = 0; i < size; ++i)
            bytes_[offset_++] = static_cast<std::uint8_t>(value >> (8 * i));
        return *this;
    }

private:
    std::array<std::uint8_t, N>& bytes_;
    std::size_t offset_ = 0;
};

[[noreturn]] void Invalid(const char* reason) { throw Exception(Format("Bitmap image is not valid: %s", reason)); }

// Little-endian fields of the file's bytes, every read checked against the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint32_t Unsigned(std::size_t offset, int size) const
    {
        if (offset + size > bytes_.size())
            Invalid("the file ends inside its headers");
        std::uint32_t value = 0;
        // Starts at the last byte, so the first one ends up lowest: 28 00 00 00 gives 40. The size
        // may be at most 4, the width of the result.
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | bytes_[offset + i];
        return value;
    }
    std::int32_t Signed32(std::size_t offset) const { return static_cast<std::int32_t>(Unsigned(offset, 4)); }

private:
    std::span<const std::uint8_t> bytes_;
};

// Starts at the stream's current position. With nothing left the buffer is empty, and ParseHeaders
// then refuses it for lacking "BM".
LargeBuffer ReadToEnd(TStream& stream)
{
    const std::int64_t remaining = stream.Size() - stream.Position();
    LargeBuffer bytes(static_cast<std::size_t>(remaining > 0 ? remaining : 0));
    stream.ReadBuffer(bytes.Data(), static_cast<std::int64_t>(bytes.Size()));
    return bytes;
}

struct BmpInfo {
    std::int64_t Width = 0;
    std::int64_t Height = 0;  // negative: rows stored top row first
    int BitsPerPixel = 0;
    std::uint64_t PixelOffset = 0;
    // For 8 bits and less it holds 2^bits entries, however few the file stores, so DecodeRow can
    // index it without a check; for 24 and 32 bits it stays empty.
    std::vector<TPixel> Palette;
};

BmpInfo ParseHeaders(std::span<const std::uint8_t> bytes)
{
    const ByteReader reader(bytes);
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        Invalid("it does not start with \"BM\"");

    BmpInfo info;
    // The start of the pixels is taken from the file, not worked out from the header sizes, so a
    // gap after the palette is accepted.
    info.PixelOffset = reader.Unsigned(10, 4);
    const std::uint32_t headerSize = reader.Unsigned(14, 4);
    const bool core = headerSize == CoreHeaderSize;
    // Longer info headers pass: their first 40 bytes are read as usual, and the palette is looked
    // for after the full stated size.
    if (!core && headerSize < BmpInfoHeaderSize)
        Invalid("unknown header size");
    // The first field after the header's own size, byte 18 of the file.
    const std::size_t at = BmpFileHeaderSize + 4;
    std::uint32_t planes = 0;
    std::uint32_t paletteEntries = 0;
    if (core) {
        info.Width = reader.Unsigned(at, 2);
        info.Height = reader.Unsigned(at + 2, 2);
        planes = reader.Unsigned(at + 4, 2);
        info.BitsPerPixel = static_cast<int>(reader.Unsigned(at + 6, 2));
    } else {
        info.Width = reader.Signed32(at);
        info.Height = reader.Signed32(at + 4);
        planes = reader.Unsigned(at + 8, 2);
        info.BitsPerPixel = static_cast<int>(reader.Unsigned(at + 10, 2));
        if (reader.Unsigned(at + 12, 4) != NoCompression)
            Invalid("compressed bitmaps are not supported");
        paletteEntries = reader.Unsigned(at + 28, 4);
    }
    if (planes != 1)
        Invalid("the number of planes is not 1");
    // INT32_MIN is refused because its positive counterpart does not fit in the int that ReadBmp
    // passes to its target.
    if (info.Width <= 0 || info.Height == 0 || info.Height == INT32_MIN)
        Invalid("the width or the height is out of range");
    const int bits = info.BitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        Invalid("unsupported number of bits per pixel");

    if (bits <= 8) {
        const std::uint32_t maxEntries = 1u << bits;
        // A count of zero stands for the full palette, for example 16 entries at 4 bits.
        if (paletteEntries == 0)
            paletteEntries = maxEntries;
        if (paletteEntries > maxEntries)
            Invalid("the palette is larger than the pixels can index");
        const std::size_t entrySize = core ? 3 : 4;
        const std::size_t paletteStart = BmpFileHeaderSize + headerSize;
        if (paletteStart + paletteEntries * entrySize > bytes.size())
            Invalid("the file ends inside its palette");
        // Indices past the palette's end show black.
        info.Palette.assign(maxEntries, 0);
        for (std::size_t i = 0; i < paletteEntries; ++i) {
            const std::uint8_t* entry = bytes.data() + paletteStart + i * entrySize;
            // Entries are stored blue, green, red; the fourth byte of the longer form is ignored.
            info.Palette[i] = PixelFromRGB(entry[2], entry[1], entry[0]);
        }
    }
    return info;
}

// Decodes one stored row. The source must hold the whole row and the target info.Width pixels;
// neither is checked here, as ReadBmp has compared the sizes beforehand.
void DecodeRow(const BmpInfo& info, const std::uint8_t* source, TPixel* target)
{
    const auto width = static_cast<int>(info.Width);
    switch (info.BitsPerPixel) {
    case 32:
    case 24: {
        const int step = info.BitsPerPixel / 8;
        for (int x = 0; x < width; ++x, source += step)
            target[x] = PixelFromRGB(source[2], source[1], source[0]);
        break;
    }
    default: {
        const int bits = info.BitsPerPixel;
        const int mask = (1 << bits) - 1;
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 gives bit 8 and shift
            // 4, the upper half of byte 1; x = 3 gives bit 12 and shift 0, its lower half.
            const int shift = 8 - bits - bit % 8;
            target[x] = info.Palette[static_cast<std::size_t>((source[bit / 8] >> shift) & mask)];
        }
    }
    }
}

}  // namespace

std::array<std::uint8_t, BmpFileHeaderSize> BmpFileHeader(const BmpLayout& layout)
{
    const std::uint64_t headerSize = BmpFileHeaderSize + BmpInfoHeaderSize + 4ull * layout.PaletteEntries;
    // For 2 x 2 pixels at 24 bits a row takes 8 bytes, so the file size is 54 + 2 * 8 = 70.
    const std::uint64_t fileSize = headerSize + BmpRowBytes(layout.Width, layout.BitsPerPixel) * layout.Height;
    std::array<std::uint8_t, BmpFileHeaderSize> bytes{};
    HeaderWriter(bytes).Put('B', 1).Put('M', 1).Put(fileSize, 4).Put(0, 4).Put(headerSize, 4);
    return bytes;
}

std::array<std::uint8_t, BmpInfoHeaderSize> BmpInfoHeader(const BmpLayout& layout)
{
    std::array<std::uint8_t, BmpInfoHeaderSize> bytes{};
    // The zero after the compression is the image size, which the format lets uncompressed files
    // leave at 0. The field sizes add up to the header's 40 bytes.
    HeaderWriter(bytes)
        .Put(BmpInfoHeaderSize, 4)
        .Put(static_cast<std::uint32_t>(layout.Width), 4)
        .Put(static_cast<std::uint32_t>(layout.Height), 4)
        .Put(1, 2)
        .Put(layout.BitsPerPixel, 2)
        .Put(NoCompression, 4)
        .Put(0, 4)
        .Put(static_cast<std::uint32_t>(layout.XPixelsPerMetre), 4)
        .Put(static_cast<std::uint32_t>(layout.YPixelsPerMetre), 4)
        .Put(layout.PaletteEntries, 4)
        .Put(0, 4);
    return bytes;
}

void ReadBmp(TStream& stream, const std::function<PixelView(int width, int height)>& target)
{
    const LargeBuffer file = ReadToEnd(stream);
    const std::span<const std::uint8_t> bytes(file.Data(), file.Size());
    const BmpInfo info = ParseHeaders(bytes);
    const std::int64_t height = info.Height < 0 ? -info.Height : info.Height;
    const std::uint64_t rowBytes = BmpRowBytes(info.Width, info.BitsPerPixel);
    // The offset is tested first so that the subtraction cannot wrap below zero. The product fits
    // in 64 bits, as a row is under 2^33 bytes and there are fewer than 2^31 rows.
    if (info.PixelOffset > bytes.size() ||
        rowBytes * static_cast<std::uint64_t>(height) > bytes.size() - info.PixelOffset)
        Invalid("the file ends inside its pixels");

    const PixelView pixels = target(static_cast<int>(info.Width), static_cast<int>(height));
    const bool topDown = info.Height < 0;
    for (std::int64_t row = 0; row < height; ++row) {
        const std::uint8_t* source = bytes.data() + info.PixelOffset + static_cast<std::uint64_t>(row) * rowBytes;
        // Bottom-up files hold the last row first: with height 3, stored row 0 goes to y = 2.
        const auto y = static_cast<int>(topDown ? row : height - 1 - row);
        DecodeRow(info, source, pixels.Row(y));
    }
}

void WriteBmp24(TStream& stream, const ConstPixelView& pixels)
{
    const BmpLayout layout{pixels.Width, pixels.Height};
    stream.WriteBuffer(BmpFileHeader(layout).data(), BmpFileHeaderSize);
    stream.WriteBuffer(BmpInfoHeader(layout).data(), BmpInfoHeaderSize);

    const auto rowBytes = static_cast<std::size_t>(BmpRowBytes(layout.Width, layout.BitsPerPixel));
    // A picture of zero width ends after its headers; going on would divide by zero below.
    if (rowBytes == 0)
        return;
    // A wallpaper is tens of megabytes: its rows go out many at a time, in few large writes.
    const std::size_t rowsPerWrite = std::max<std::size_t>(1, LargeWriteBytes / rowBytes);
    // The zeros matter: the loops below never touch the padding at each row's end, so it stays
    // zero through every block.
    std::vector<std::uint8_t> rows(rowsPerWrite * rowBytes, 0);
    for (int y = layout.Height - 1; y >= 0;) {
        std::size_t packed = 0;
        // Both loops move the same y, so a block resumes where the previous one stopped, and the
        // last may hold fewer rows.
        for (; packed < rowsPerWrite && y >= 0; ++packed, --y) {
            const TPixel* source = pixels.Row(y);
            std::uint8_t* target = rows.data() + packed * rowBytes;
            for (int x = 0; x < layout.Width; ++x, target += 3) {
                target[0] = static_cast<std::uint8_t>(source[x]);
                target[1] = static_cast<std::uint8_t>(source[x] >> 8);
                target[2] = static_cast<std::uint8_t>(source[x] >> 16);
            }
        }
        stream.WriteBuffer(rows.data(), static_cast<std::int64_t>(packed * rowBytes));
    }
}
