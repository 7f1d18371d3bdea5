// Damage of any one or two bits of a cache record, or a cut anywhere in it, is found before anything of the
// record is used: tried at every position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "catalogue/ThumbnailCacheFile.h"
#include "platform/base/OpenedFile.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view Folder = "/home/ala/Obrazy";

struct Read {
    bool Whole = false;
    int Entries = 0;
};

Read ReadBytes(const Bytes& bytes)
{
    Read read;
    // fmemopen refuses an empty buffer; one byte past the end is never read.
    Bytes buffer = bytes;
    buffer.push_back(0);
    const OpenedFile file(fmemopen(buffer.data(), bytes.size(), "rb"));
    if (!file)
        return read;
    read.Whole = ReadThumbnailCache(file.get(), Folder, [&](CachedThumbnail) { ++read.Entries; });
    return read;
}

// A cache file of the records, and where each part of it ends: the header first.
struct CacheBytes {
    Bytes File;
    std::vector<std::size_t> Ends;
};

using MadePicture = DecodedPicture (*)();

// One record for each picture, named by its place in the file.
CacheBytes Write(const std::vector<MadePicture>& pictures)
{
    CacheBytes cache;
    const OpenedFile file(std::tmpfile());
    ThumbnailCacheWriter writer(file.get(), Folder);
    cache.Ends.push_back(static_cast<std::size_t>(std::ftell(file.get())));
    const PictureIdentity identity{.Size = 1234,
                                   .ModifiedSeconds = 1767225600,
                                   .ModifiedNanoseconds = 5,
                                   .ChangedSeconds = 1767225601,
                                   .ChangedNanoseconds = 7,
                                   .Inode = 99,
                                   .Device = 2049};
    for (const MadePicture made : pictures) {
        writer.Add(std::to_string(cache.Ends.size()) + ".jpg", identity, made());
        cache.Ends.push_back(static_cast<std::size_t>(std::ftell(file.get())));
    }
    EXPECT_TRUE(writer.Good());
    cache.File.resize(cache.Ends.back());
    std::rewind(file.get());
    EXPECT_EQ(std::fread(cache.File.data(), 1, cache.File.size(), file.get()), cache.File.size());
    return cache;
}

DecodedPicture Messages()
{
    DecodedPicture picture;
    picture.Errors.emplace_back("JPEG error #1");
    return picture;
}

DecodedPicture Pixels()
{
    DecodedPicture picture{.Bitmap = std::make_unique<TBitmap>(), .Errors = {}};
    picture.Bitmap->SetSize(80, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            picture.Bitmap->ScanLine(y)[x] = static_cast<TPixel>((x * 7 + y * 13) * 0x010305 & 0xFFFFFF);
    return picture;
}

void Flip(Bytes& bytes, std::size_t bit) { bytes[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8)); }

// The entries that damage at `byte` leaves readable: those of the parts before it.
int EntriesBefore(const CacheBytes& cache, std::size_t byte)
{
    int parts = 0;
    while (cache.Ends[static_cast<std::size_t>(parts)] <= byte)
        ++parts;
    return std::max(parts - 1, 0);
}

TEST(ThumbnailCacheChecksum, EveryFlippedBitIsFound)
{
    const CacheBytes cache = Write({Messages, Pixels});
    ASSERT_EQ(ReadBytes(cache.File).Entries, 2);
    for (std::size_t bit = 0; bit < cache.File.size() * 8; ++bit) {
        Bytes damaged = cache.File;
        Flip(damaged, bit);
        const Read read = ReadBytes(damaged);
        ASSERT_FALSE(read.Whole) << "bit " << bit;
        ASSERT_EQ(read.Entries, EntriesBefore(cache, bit / 8)) << "bit " << bit;
    }
}

TEST(ThumbnailCacheChecksum, EveryTwoFlippedBitsOfARecordAreFound)
{
    const CacheBytes cache = Write({Messages});
    const std::size_t first = cache.Ends[0] * 8;
    const std::size_t end = cache.Ends[1] * 8;
    for (std::size_t one = first; one < end; ++one)
        for (std::size_t other = one + 1; other < end; ++other) {
            Bytes damaged = cache.File;
            Flip(damaged, one);
            Flip(damaged, other);
            ASSERT_EQ(ReadBytes(damaged).Entries, 0) << "bits " << one << " and " << other;
        }
}

// Bits a byte and a word apart are the pairs a checksum taken a word at a time misses.
TEST(ThumbnailCacheChecksum, TwoFlippedBitsOfAThumbnailAtEveryPositionAreFound)
{
    const CacheBytes cache = Write({Pixels});
    const std::size_t first = cache.Ends[0] * 8;
    const std::size_t end = cache.Ends[1] * 8;
    for (const std::size_t apart : {1u, 8u, 64u})
        for (std::size_t one = first; one + apart < end; ++one) {
            Bytes damaged = cache.File;
            Flip(damaged, one);
            Flip(damaged, one + apart);
            ASSERT_EQ(ReadBytes(damaged).Entries, 0) << "bits " << one << " and " << one + apart;
        }
}

// A file cut between two records is a whole cache of fewer pictures, the rest decoded again; cut anywhere
// else, the part cut is refused.
TEST(ThumbnailCacheChecksum, EveryCutIsFound)
{
    const CacheBytes cache = Write({Messages, Pixels});
    for (std::size_t size = 0; size < cache.File.size(); ++size) {
        const Read read = ReadBytes(Bytes(cache.File.begin(), cache.File.begin() + static_cast<std::ptrdiff_t>(size)));
        const bool betweenRecords = std::count(cache.Ends.begin(), cache.Ends.end(), size) == 1;
        ASSERT_EQ(read.Whole, betweenRecords) << "cut to " << size;
        ASSERT_EQ(read.Entries, EntriesBefore(cache, size)) << "cut to " << size;
    }
}

}  // namespace
