/*
 * Checks the BMP file that TJpeg writes to a stream after decoding a JPEG: its headers, palette,
 * rows and resolution, and the outcome when the stream stops taking bytes. Each test writes a JPEG
 * to the fixture's folder, decodes it, calls WriteBmp on a memory stream and inspects the stream
 * afterwards. Decode has to succeed before WriteBmp means anything, so it is asserted first. The
 * expected pixels come from a separate reference decode, while sizes and offsets stand as numbers
 * in the case tables.
 */
#include "jpeg/JpegDecoder.h"

#include <algorithm>

#include "tests/jpeg/JpegTestSupport.h"

namespace {

// Reads a little-endian number by starting at its last byte and shifting towards the first: the
// bytes 4E 00 00 00 give 78. The result has 32 bits, so size may be at most 4, and offset + size
// must lie within the stream.
std::uint32_t Field(const TMemoryStream& stream, std::size_t offset, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | stream.Memory()[offset + i];
    return value;
}

struct HeaderField {
    std::size_t Offset;
    std::size_t Size;
    std::uint32_t Value;
};

struct LayoutCase {
    const char* Name;
    JpegOptions Jpeg;
    // The rows' offset plus height times row bytes: for the 3 x 2 colour picture 54 + 2 * 12 = 78.
    std::uint32_t FileSize;
    // 14 bytes of file header and 40 of info header make 54. A grey picture adds a palette of 256
    // entries of 4 bytes, which gives 1078.
    std::uint32_t RowsOffset;
    // The pixel bytes rounded up to a multiple of four: 3 colour pixels take 9 bytes and are
    // stored in 12, 5 grey ones take 5 and are stored in 8.
    std::uint32_t RowBytes;
    std::uint32_t BitsPerPixel;
    std::uint32_t ColoursUsed;

    friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.Name; }
};

const LayoutCase LayoutCases[] = {
    {"Colour3x2", {.Width = 3, .Height = 2}, 78, 54, 12, 24, 0},
    {"Grey5x1", {.Width = 5, .Height = 1, .Colour = JpegColour::Grey}, 1086, 1078, 8, 8, 256},
    {"ProgressiveColour5x3", {.Width = 5, .Height = 3, .Progressive = true}, 102, 54, 16, 24, 0},
    {"Colour444Of4x2NeedsNoPadding", {.Width = 4, .Height = 2, .Colour = JpegColour::Colour444}, 78, 54, 12, 24, 0},
    {"Grey6x3", {.Width = 6, .Height = 3, .Colour = JpegColour::Grey}, 1102, 1078, 8, 8, 256},
};

class JpegBmpLayoutTest : public testing::TestWithParam<LayoutCase>, protected JpegTestBase {};

TEST_P(JpegBmpLayoutTest, StreamHoldsTheBmpFileOfTheDecodedPicture)
{
    const LayoutCase& layout = GetParam();
    const std::string path = WriteJpeg("picture.jpg", layout.Jpeg);
    const DecodedJpeg picture = ReferenceDecode(path);
    TMemoryStream stream;
    {
        // The open files are counted while the decoder still exists, so its file must be closed by
        // then and not merely by its destructor. The stream is examined after the decoder is gone,
        // so it must hold the whole file by itself.
        TJpeg jpeg;
        ASSERT_TRUE(jpeg.Decode(path));
        ASSERT_TRUE(jpeg.WriteBmp(&stream));
        ExpectNoFileLeftOpen();
    }
    EXPECT_TRUE(Shown.Errors().empty());
    // The stream is left at its start, so a reader can take the BMP from it without seeking.
    EXPECT_EQ(stream.Position(), 0);
    ASSERT_EQ(stream.Size(), layout.FileSize);

    const std::uint32_t width = static_cast<std::uint32_t>(layout.Jpeg.Width);
    const std::uint32_t height = static_cast<std::uint32_t>(layout.Jpeg.Height);
    const HeaderField header[] = {
        {0, 1, 'B'},
        {1, 1, 'M'},
        {2, 4, layout.FileSize},
        {6, 4, 0},
        {10, 4, layout.RowsOffset},  // file header
        {14, 4, 40},
        {18, 4, width},
        {22, 4, height},
        {26, 2, 1},
        {28, 2, layout.BitsPerPixel},
        {30, 4, 0},
        {34, 4, 0},
        {38, 4, 0},
        {42, 4, 0},
        {46, 4, layout.ColoursUsed},
        {50, 4, 0},
    };
    for (const HeaderField& field : header)
        EXPECT_EQ(Field(stream, field.Offset, field.Size), field.Value) << "header byte " << field.Offset;

    // The palette follows the 54 header bytes and maps each level to the same grey: entry 5 reads
    // as 0x00050505, its fourth byte zero. A colour picture has no entries, so the loop does not
    // run.
    for (std::uint32_t level = 0; level < layout.ColoursUsed; ++level)
        EXPECT_EQ(Field(stream, 54 + 4 * level, 4), level | level << 8 | level << 16) << "palette entry " << level;

    const int components = picture.Components;
    for (int row = 0; row < picture.Height; ++row) {
        const std::uint8_t* stored = stream.Memory() + layout.RowsOffset + row * layout.RowBytes;
        // BMP rows run from the bottom up: in a picture of 3 rows, stored row 0 is picture row 2.
        const int y = picture.Height - 1 - row;
        // Colour samples are stored as blue, green, red, so stored sample 0 is compared with
        // component 2 of the reference. With one grey component both indexes are 0.
        for (int x = 0; x < picture.Width; ++x)
            for (int sample = 0; sample < components; ++sample)
                EXPECT_EQ(stored[x * components + sample], picture.Pixel(x, y)[components - 1 - sample])
                    << "pixel (" << x << ", " << y << ") sample " << sample;
        // The bytes that fill a row up must be zero, in a colour row 3 pixels wide those from 9 to
        // 11.
        for (std::uint32_t pad = static_cast<std::uint32_t>(picture.Width * components); pad < layout.RowBytes; ++pad)
            EXPECT_EQ(stored[pad], 0) << "row " << row << " byte " << pad;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, JpegBmpLayoutTest, testing::ValuesIn(LayoutCases), CaseName());

struct DensityCase {
    const char* Name;
    JpegOptions Jpeg;
    std::uint32_t XPixelsPerMetre;
    std::uint32_t YPixelsPerMetre;

    friend void PrintTo(const DensityCase& c, std::ostream* out) { *out << c.Name; }
};

// Only dots per centimetre are carried over, times 100: 28 becomes 2800. An aspect ratio and dots
// per inch both leave the fields at 0. The last case has unequal densities, so exchanging the two
// directions would show.
const DensityCase DensityCases[] = {
    {"AspectRatioOnly", {.DensityUnit = 0, .XDensity = 1, .YDensity = 1}, 0, 0},
    {"DotsPerInch", {.DensityUnit = 1, .XDensity = 72, .YDensity = 96}, 0, 0},
    {"DotsPerCentimetre", {.DensityUnit = 2, .XDensity = 28, .YDensity = 28}, 2800, 2800},
    {"DotsPerCentimetreDifferingAcrossAndDown", {.DensityUnit = 2, .XDensity = 28, .YDensity = 30}, 2800, 3000},
};

class JpegBmpDensityTest : public testing::TestWithParam<DensityCase>, protected JpegTestBase {};

TEST_P(JpegBmpDensityTest, ResolutionInPixelsPerMetreOnlyFromDotsPerCentimetre)
{
    const DensityCase& density = GetParam();
    const std::string path = WriteJpeg("picture.jpg", density.Jpeg);
    TMemoryStream stream;
    TJpeg jpeg;
    ASSERT_TRUE(jpeg.Decode(path));
    ASSERT_TRUE(jpeg.WriteBmp(&stream));

    EXPECT_EQ(Field(stream, 38, 4), density.XPixelsPerMetre);
    EXPECT_EQ(Field(stream, 42, 4), density.YPixelsPerMetre);
}

INSTANTIATE_TEST_SUITE_P(Units, JpegBmpDensityTest, testing::ValuesIn(DensityCases), CaseName());

// A stream that takes bytes up to a fixed total and then no more, as a full disk does.
class FullDiskStream : public TMemoryStream {
public:
    explicit FullDiskStream(std::int64_t room) : room_(room) {}

    std::int64_t Write(const void* buffer, std::int64_t count) override
    {
        // Takes what still fits and reports the short count, as a full disk would. With room for
        // 10 bytes, a write of 14 stores 10 and returns 10, and later writes store nothing.
        const std::int64_t taken = TMemoryStream::Write(buffer, std::min(count, room_));
        room_ -= taken;
        return taken;
    }

private:
    std::int64_t room_;
};

struct FullDiskCase {
    const char* Name;
    JpegColour Colour;
    std::int64_t Room;

    friend void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.Name; }
};

// The room ends inside a different part of the file each time: 10 lies within the 14-byte file
// header, 30 within the info header, and 554 within the grey palette, which spans 54 to 1078. In
// the last case 15 colour pixels take 45 bytes, padded to 48, so 16 rows end at 822 and the room
// is one byte short.
const FullDiskCase FullDiskCases[] = {
    {"InFileHeader", JpegColour::Colour420, 10},
    {"InInfoHeader", JpegColour::Colour420, 30},
    {"InPalette", JpegColour::Grey, 54 + 500},
    {"InLastRow", JpegColour::Colour420, 54 + 16 * 48 - 1},
};

class JpegBmpFullDiskTest : public testing::TestWithParam<FullDiskCase>, protected JpegTestBase {};

TEST_P(JpegBmpFullDiskTest, ShortWriteFailsTheFileAndStillFinishes)
{
    const std::string path = WriteJpeg("picture.jpg", {.Width = 15, .Height = 16, .Colour = GetParam().Colour});
    FullDiskStream stream(GetParam().Room);
    TJpeg jpeg;
    ASSERT_TRUE(jpeg.Decode(path));

    const BmpWriteResult written = jpeg.WriteBmp(&stream);

    EXPECT_FALSE(written);
    ASSERT_TRUE(written.WriteError);
    EXPECT_EQ(written.WriteError->Message, "Output file write error --- out of disk space?");
    // The failed write must not bring a second error from finishing the decompression.
    EXPECT_FALSE(written.FinishError);
    // The error is the caller's to show.
    EXPECT_TRUE(Shown.All().empty());
    ExpectNoFileLeftOpen();
    // The position is back at the start even though the file is incomplete.
    EXPECT_EQ(stream.Position(), 0);
}

INSTANTIATE_TEST_SUITE_P(Places, JpegBmpFullDiskTest, testing::ValuesIn(FullDiskCases), CaseName());

}  // namespace
