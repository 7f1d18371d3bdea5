/*
 * Turns decoded thumbnails into checksummed records and back. A PartWriter gathers one part in
 * memory and sends it out with its checksum; a PartReader takes the same fields in the same order
 * and gives its verdict at the end, in Whole. WriteHeader and ReadHeader mirror each other, as do
 * Add and ReadEntry: a field changed in one must change in the other, and Version with them. The
 * limits on an entry's texts and messages are checked on both sides, so that an entry the reader
 * would refuse is not written.
 */
#include "catalogue/ThumbnailCacheFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "catalogue/Checksum.h"
#include "catalogue/Obrazek.h"

namespace {

constexpr std::string_view Magic = "Pulvane thumbnails\n";
// Raised whenever the thumbnails or the records' form change, so that the caches of older versions are made
// afresh (3: JPEG thumbnails stand upright by their EXIF orientation, and each record's checksum is XXH3).
constexpr std::uint32_t Version = 3;
constexpr int Width = Obrazek::ThumbnailWidth;
constexpr int Height = Obrazek::ThumbnailHeight;
constexpr std::size_t PixelBytes = std::size_t{Width} * Height * 3;
// Far above anything real, so that a damaged length is refused before memory is taken for it.
constexpr std::uint32_t LongestText = 4096;
constexpr std::uint32_t MostMessages = 64;

// The bytes of one part, gathered and checksummed before they go to the file in one write.
class PartWriter {
public:
    // Low byte first, whatever the machine's own order: Number(0x1234, 4) appends 34 12 00 00.
    void Number(std::uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Text(std::string_view text)
    {
        Number(text.size(), 4);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    void Bytes(const std::vector<std::uint8_t>& bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    // To be called once, after the last field: the sum is taken before Number appends it, so it
    // covers the fields but not itself, and a second call would sum the first checksum too.
    bool WriteTo(std::FILE* file)
    {
        Checksum sum;
        sum.Add(bytes_.data(), bytes_.size());
        Number(sum.Value(), 8);
        return std::fwrite(bytes_.data(), 1, bytes_.size(), file) == bytes_.size();
    }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads one part field by field, keeping its checksum; any short read or refused length makes it fail.
class PartReader {
public:
    explicit PartReader(std::FILE* file) : file_(file) {}

    // Failure sticks: once ok_ is false nothing more is read or summed, so callers can read field
    // after field and ask only at the end.
    bool Bytes(void* data, std::size_t size)
    {
        ok_ = ok_ && std::fread(data, 1, size, file_) == size;
        if (ok_)
            sum_.Add(data, size);
        return ok_;
    }
    std::uint64_t Number(int bytes)
    {
        std::array<std::uint8_t, 8> raw{};
        Bytes(raw.data(), static_cast<std::size_t>(bytes));
        std::uint64_t value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | raw[static_cast<std::size_t>(i)];
        return value;
    }
    std::string Text()
    {
        const auto size = static_cast<std::uint32_t>(Number(4));
        // A refused length gives an empty string and a failed part, so the string below is never
        // longer than LongestText.
        ok_ = ok_ && size <= LongestText;
        std::string text(ok_ ? size : 0, '\0');
        Bytes(text.data(), text.size());
        return text;
    }
    void Refuse() { ok_ = false; }
    bool Ok() const { return ok_; }
    // Whether the whole part was read and its stored checksum matches its bytes.
    bool Whole()
    {
        // Taken before Number reads the stored checksum, because that read adds its eight bytes to
        // sum_ as well.
        const std::uint64_t expected = sum_.Value();
        return Number(8) == expected && ok_;
    }

private:
    std::FILE* file_;
    Checksum sum_;
    bool ok_ = true;
};

void WriteHeader(PartWriter& part, std::string_view folder)
{
    part.Text(Magic);
    part.Number(Version, 4);
    part.Number(Width, 4);
    part.Number(Height, 4);
    part.Text(folder);
}

bool ReadHeader(std::FILE* file, std::string_view folder)
{
    PartReader part(file);
    // A mismatch ends the chain early, which leaves Whole reading from the middle of the header;
    // `ours` makes the answer false whatever it finds there.
    const bool ours = part.Text() == Magic && part.Number(4) == Version && part.Number(4) == Width &&
                      part.Number(4) == Height && part.Text() == folder;
    return part.Whole() && ours;
}

// The pixels as B, G, R bytes, rows top first; none when a pixel has bits the bytes do not hold.
std::optional<std::vector<std::uint8_t>> PixelBytesOf(const TBitmap& bitmap)
{
    if (bitmap.Width() != Width || bitmap.Height() != Height)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(PixelBytes);
    for (int y = 0; y < Height; ++y)
        for (const TPixel pixel : std::span(bitmap.ScanLine(y), Width)) {
            // Only the low 24 bits are stored: 0x102030 becomes 30 20 10, while 0xFF102030 would
            // come back changed and is turned down.
            if (pixel > 0xFFFFFFu)
                return std::nullopt;
            for (int shift : {0, 8, 16})
                bytes.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
    return bytes;
}

std::unique_ptr<TBitmap> BitmapOf(const std::vector<std::uint8_t>& bytes)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(Width, Height);
    const std::uint8_t* byte = bytes.data();
    for (int y = 0; y < Height; ++y)
        for (TPixel& pixel : std::span(bitmap->ScanLine(y), Width)) {
            pixel = TPixel{byte[0]} | TPixel{byte[1]} << 8 | TPixel{byte[2]} << 16;
            byte += 3;
        }
    return bitmap;
}

// `pixels` is the caller's, so that one buffer serves every entry of a file.
std::optional<CachedThumbnail> ReadEntry(std::FILE* file, std::vector<std::uint8_t>& pixels)
{
    PartReader part(file);
    CachedThumbnail entry;
    entry.Name = part.Text();
    PictureIdentity& identity = entry.Identity;
    identity.Size = part.Number(8);
    identity.ModifiedSeconds = static_cast<std::int64_t>(part.Number(8));
    identity.ModifiedNanoseconds = static_cast<std::int64_t>(part.Number(8));
    identity.ChangedSeconds = static_cast<std::int64_t>(part.Number(8));
    identity.ChangedNanoseconds = static_cast<std::int64_t>(part.Number(8));
    identity.Inode = part.Number(8);
    identity.Device = part.Number(8);
    const std::uint64_t decoded = part.Number(1);
    const std::uint64_t messages = part.Number(4);
    // Keeps a damaged count from driving the loop below, whose Ok() also ends it at the first
    // message that cannot be read.
    if (decoded > 1 || messages > MostMessages)
        part.Refuse();
    for (std::uint64_t i = 0; i < messages && part.Ok(); ++i)
        entry.Picture.Errors.emplace_back(part.Text());
    // Allocates for the first entry only. An entry without a picture leaves the previous pixels in
    // the buffer, and `decoded` keeps them from being used.
    pixels.resize(PixelBytes);
    part.Bytes(pixels.data(), decoded == 1 ? PixelBytes : 0);
    if (!part.Whole())
        return std::nullopt;
    if (decoded == 1)
        entry.Picture.Bitmap = BitmapOf(pixels);
    return entry;
}

}  // namespace

bool ReadThumbnailCache(std::FILE* file, std::string_view folder, const std::function<void(CachedThumbnail)>& take)
{
    if (!ReadHeader(file, folder))
        return false;
    std::vector<std::uint8_t> pixels;
    // One byte is read and stepped back over to tell a proper end from a cut: a file that ends
    // right after a part is whole, while a single stray byte makes ReadEntry fail.
    while (std::fgetc(file) != EOF) {
        std::fseek(file, -1, SEEK_CUR);
        std::optional<CachedThumbnail> entry = ReadEntry(file, pixels);
        if (!entry)
            return false;
        take(std::move(*entry));
    }
    return true;
}

ThumbnailCacheWriter::ThumbnailCacheWriter(std::FILE* file, std::string_view folder) : file_(file)
{
    PartWriter part;
    WriteHeader(part, folder);
    good_ = part.WriteTo(file_);
}

void ThumbnailCacheWriter::Add(std::string_view name, const PictureIdentity& identity, const DecodedPicture& picture)
{
    // The reader would stop at an entry past its limits and lose those after it, so such an entry
    // is left out; good_ stays as it was.
    const auto tooLong = [](std::string_view text) { return text.size() > LongestText; };
    if (tooLong(name) || picture.Errors.size() > MostMessages ||
        std::ranges::any_of(picture.Errors, [&](const Exception& e) { return tooLong(e.Message); }))
        return;
    std::optional<std::vector<std::uint8_t>> pixels;
    // A picture without a bitmap is still written, with flag 0 and its messages; a bitmap that
    // PixelBytesOf turns down drops the whole entry.
    if (picture.Bitmap && !(pixels = PixelBytesOf(*picture.Bitmap)))
        return;
    PartWriter part;
    part.Text(name);
    for (const std::uint64_t number :
         {identity.Size, static_cast<std::uint64_t>(identity.ModifiedSeconds),
          static_cast<std::uint64_t>(identity.ModifiedNanoseconds), static_cast<std::uint64_t>(identity.ChangedSeconds),
          static_cast<std::uint64_t>(identity.ChangedNanoseconds), identity.Inode, identity.Device})
        part.Number(number, 8);
    part.Number(pixels ? 1 : 0, 1);
    part.Number(picture.Errors.size(), 4);
    for (const Exception& error : picture.Errors)
        part.Text(error.Message);
    if (pixels)
        part.Bytes(*pixels);
    // After one failed write nothing more is written, since a part that follows a cut one could
    // not be read.
    good_ = good_ && part.WriteTo(file_);
}
