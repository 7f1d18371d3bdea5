// The desktop's PNG copy is written at every change, so it is made for speed: its image data stored in
// deflate's uncompressed blocks, every row unfiltered. Read here from the file itself, chunk by chunk and
// block by block, so that another compression level or filter shows, whatever the constants are called.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/WallpaperCopies.h"
#include "tests/desktop/TestPictures.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t BigEndian(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

struct Chunk {
    std::string Type;
    Bytes Data;
};

// The chunks of a PNG file in their order; none for a file that is not one, and none past where it is cut.
std::vector<Chunk> ChunksOf(const Bytes& file)
{
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < signature.size() || !std::equal(signature.begin(), signature.end(), file.begin()))
        return {};
    std::vector<Chunk> chunks;
    // Each chunk: its length, its type, its data and a checksum of four bytes.
    for (std::size_t at = signature.size(); at + 12 <= file.size();) {
        const std::size_t length = BigEndian(&file[at]);
        if (at + 12 + length > file.size())
            break;
        chunks.push_back({std::string(file.begin() + at + 4, file.begin() + at + 8),
                          Bytes(file.begin() + at + 8, file.begin() + at + 8 + length)});
        at += 12 + length;
    }
    return chunks;
}

struct StoredData {
    Bytes Data;
    std::string Fault;  // empty when the stream is whole and every block of it is stored
};

// The bytes a zlib stream holds, read on the assumption that deflate stored every block as it is: a stored
// block starts at a byte, whose lowest bit marks the last block and whose next two bits are the block's type
// (0, stored), and holds its length, the length's complement and that many bytes.
StoredData ReadStoredBlocks(const Bytes& stream)
{
    StoredData read;
    if (stream.size() < 2 || (stream[0] & 0x0f) != 8 || (stream[0] << 8 | stream[1]) % 31 != 0)
        return {{}, "not a zlib stream"};
    std::size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > stream.size())
            return {{}, "the stream ends within a block's header"};
        last = (stream[at] & 1) != 0;
        if (const int type = stream[at] >> 1 & 3; type != 0)
            return {{}, "a block of type " + std::to_string(type) + " at byte " + std::to_string(at)};
        const std::size_t length = stream[at + 1] | stream[at + 2] << 8;
        if ((length ^ (stream[at + 3] | stream[at + 4] << 8)) != 0xffff)
            return {{}, "a stored block whose length is not its complement's"};
        at += 5;
        if (at + length > stream.size())
            return {{}, "the stream ends within a stored block"};
        read.Data.insert(read.Data.end(), stream.begin() + at, stream.begin() + at + length);
        at += length;
    }
    if (stream.size() - at != 4)
        read.Fault = "not the checksum's four bytes after the last block but " + std::to_string(stream.size() - at);
    return read;
}

TEST(PngCopyLayout, TheImageDataIsStoredUncompressedAndNoRowIsFiltered)
{
    const TempFolder folder;
    ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", folder.PathOf("data"));
    // Smooth rows, which any filter but none would turn into differences, and more image data than deflate
    // keeps in one stored block.
    const int width = 400;
    const int height = 300;
    const std::unique_ptr<TBitmap> picture = TestPicture(width, height, 1);

    const std::vector<Chunk> chunks = ChunksOf(ReadFileBytes(WriteFreshCopy(*picture)));
    ASSERT_FALSE(chunks.empty()) << "the copy is no PNG";
    ASSERT_EQ(chunks.front().Type, "IHDR");
    const Bytes& header = chunks.front().Data;
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(BigEndian(&header[0]), std::uint32_t(width));
    EXPECT_EQ(BigEndian(&header[4]), std::uint32_t(height));
    // 8 bits a sample, RGB, deflate, the standard filters, not interlaced.
    EXPECT_EQ(Bytes(header.begin() + 8, header.end()), (Bytes{8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks.back().Type, "IEND");

    Bytes stream;
    for (const Chunk& chunk : chunks)
        if (chunk.Type == "IDAT")
            stream.insert(stream.end(), chunk.Data.begin(), chunk.Data.end());
    const StoredData stored = ReadStoredBlocks(stream);
    ASSERT_EQ(stored.Fault, "");

    // Each row: its filter's byte, then the row's R, G, B.
    const std::size_t rowBytes = 1 + 3 * std::size_t(width);
    ASSERT_EQ(stored.Data.size(), rowBytes * height);
    std::vector<int> filteredRows;
    Bytes samples;
    for (int y = 0; y < height; ++y) {
        const auto row = stored.Data.begin() + std::ptrdiff_t(y * rowBytes);
        if (*row != 0)
            filteredRows.push_back(y);
        samples.insert(samples.end(), row + 1, row + std::ptrdiff_t(rowBytes));
    }
    EXPECT_EQ(filteredRows, std::vector<int>{});
    EXPECT_TRUE(samples == RgbOf(*picture)) << "the rows hold other samples than the picture's";
}

}  // namespace
