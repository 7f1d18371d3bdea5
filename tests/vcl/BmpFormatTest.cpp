/*
 * Checks how TBitmap reads and writes BMP files. The loading tests build a file with BmpFixture,
 * wrap its bytes in a stream and compare the decoded pixels with a known picture. The damage tests
 * spoil one such file and expect an Exception with an exact reason and an untouched bitmap. The
 * saving tests compare the output with a fixture's bytes, with what ImageMagick reads back and
 * with what the bitmap's own loader makes of it; the ImageMagick test needs /usr/bin/convert on
 * the machine.
 */
#include "platform/vcl/graphics/BmpFormat.h"

#include <gtest/gtest.h>

#include "tests/CaseName.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "tests/support/BmpFixture.h"

namespace {

TMemoryStream StreamOf(const Bytes& bytes)
{
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // Writing leaves the position at the end, where a load would find nothing to read.
    stream.SetPosition(0);
    return stream;
}

// Joins the rows from the top down without any padding, so that two pictures compare as plain
// vectors. Pixel (x, y) is at y * Width() + x.
std::vector<TPixel> PixelsOf(const TBitmap& bitmap)
{
    std::vector<TPixel> pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        pixels.insert(pixels.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.Width());
    return pixels;
}

// A pixel holds red in its high byte and blue in its low one. The 24-bit and 32-bit rows below
// hold blue first, so red is 0, 0, 255 there.
constexpr TPixel Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, Black = 0, White = 0xFFFFFF, Grey = 0x808080;

struct LoadCase {
    const char* Name;
    // Its rows stand in the order of the file: the bottom row first for a positive height, the top
    // row first for a negative one.
    BmpFixture Fixture;
    std::vector<TPixel> Expected;  // top row first, 3 x 2
};

class BmpLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(BmpLoad, DecodesEveryUncompressedDepthAndRowOrder)
{
    TMemoryStream stream = StreamOf(GetParam().Fixture.Build());
    TBitmap bitmap;
    bitmap.LoadFromStream(&stream);
    EXPECT_EQ(bitmap.Width(), 3);
    // Also for the files that store -2: the sign tells the order of the rows and is not part of
    // the size.
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(PixelsOf(bitmap), GetParam().Expected);
}

// The picture in every case: top row red, green, blue; bottom row black, white, grey.
const std::vector<TPixel> Picture = {Red, Green, Blue, Black, White, Grey};
// The indices used in the rows below: the top row of the picture is 2, 3, 4 and the bottom row 0,
// 1, 5.
const std::vector<TPixel> Palette = {Black, White, Red, Green, Blue, Grey};

// Indices of less than a byte are packed from the high bits down: 0x23, 0x40 gives 2, 3, 4 and a
// nibble left over, and 0b10100000 gives 1, 0, 1, which is grey, red, grey in a palette of red and
// grey. The 9 in the 32-bit rows is the fourth byte of a pixel and must not reach the result.
// Index 200 lies past the six palette entries and reads as black. The last number in the two
// header cases is the header's size, 12 or 124.
INSTANTIATE_TEST_SUITE_P(
    Depths, BmpLoad,
    testing::Values(
        LoadCase{"bits24_bottom_up",
                 {3, 2, 24, {}, {{0, 0, 0, 255, 255, 255, 128, 128, 128}, {0, 0, 255, 0, 255, 0, 255, 0, 0}}},
                 Picture},
        LoadCase{"bits24_top_down",
                 {3, -2, 24, {}, {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {0, 0, 0, 255, 255, 255, 128, 128, 128}}},
                 Picture},
        LoadCase{"bits32_bottom_up",
                 {3,
                  2,
                  32,
                  {},
                  {{0, 0, 0, 9, 255, 255, 255, 9, 128, 128, 128, 9}, {0, 0, 255, 9, 0, 255, 0, 9, 255, 0, 0, 9}}},
                 Picture},
        LoadCase{"bits8_palette", {3, 2, 8, Palette, {{0, 1, 5}, {2, 3, 4}}}, Picture},
        LoadCase{"bits8_index_past_palette_is_black",
                 {3, 2, 8, Palette, {{0, 1, 200}, {2, 3, 4}}},
                 {Red, Green, Blue, Black, White, Black}},
        LoadCase{"bits4_palette", {3, -2, 4, Palette, {{0x23, 0x40}, {0x01, 0x50}}}, Picture},
        LoadCase{
            "bits1_palette", {3, 2, 1, {Red, Grey}, {{0b01000000}, {0b10100000}}}, {Grey, Red, Grey, Red, Grey, Red}},
        LoadCase{"core_header",
                 {3, 2, 24, {}, {{0, 0, 0, 255, 255, 255, 128, 128, 128}, {0, 0, 255, 0, 255, 0, 255, 0, 0}}, 12},
                 Picture},
        LoadCase{"v5_header",
                 {3, 2, 24, {}, {{0, 0, 0, 255, 255, 255, 128, 128, 128}, {0, 0, 255, 0, 255, 0, 255, 0, 0}}, 124},
                 Picture}),
    CaseName());

struct DamageCase {
    const char* Name;
    // Changes the bytes of a sound 3 x 2 file with 8 bits per pixel in place; it may shorten them
    // too.
    std::function<void(Bytes&)> Damage;
    // The message after its common beginning, compared in full.
    const char* Reason;
};

class BmpDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(BmpDamage, IsReportedAndLeavesTheBitmapAlone)
{
    Bytes bytes = BmpFixture{3, 2, 8, Palette, {{0, 1, 5}, {2, 3, 4}}}.Build();
    GetParam().Damage(bytes);
    TMemoryStream stream = StreamOf(bytes);
    TBitmap bitmap;
    // Differs from the file in size and in colour, so that a load which changed the bitmap before
    // it failed would show in the checks at the end.
    bitmap.SetSize(2, 2);
    bitmap.Canvas()->SetPixel(0, 0, clRed);
    try {
        bitmap.LoadFromStream(&stream);
        // Reached when nothing was thrown; it ends the test there, before the checks of the
        // bitmap.
        FAIL() << "a damaged file was accepted";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, std::string("Bitmap image is not valid: ") + GetParam().Reason);
    }
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clRed);
}

// Writes the value with its low byte first, as BMP fields are stored: 257 becomes 1, 1, 0, 0. The
// four bytes from the offset on must exist already.
void Set32(Bytes& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Offsets count from the start of the file. The headers take 54 bytes, so a cut at 30 falls inside
// them and a cut at 60 inside the palette that follows. The width 0xFFFFFFFD is -3 as a signed
// number; a negative height is allowed, a negative width is not. A palette of 257 colours is one
// more than 8 bits can index.
INSTANTIATE_TEST_SUITE_P(
    Faults, BmpDamage,
    testing::Values(
        DamageCase{"empty", [](Bytes& b) { b.clear(); }, "it does not start with \"BM\""},
        DamageCase{"not_bm", [](Bytes& b) { b[0] = 'P'; }, "it does not start with \"BM\""},
        DamageCase{"cut_in_headers", [](Bytes& b) { b.resize(30); }, "the file ends inside its headers"},
        DamageCase{"cut_in_palette", [](Bytes& b) { b.resize(60); }, "the file ends inside its palette"},
        DamageCase{"cut_in_pixels", [](Bytes& b) { b.pop_back(); }, "the file ends inside its pixels"},
        DamageCase{"pixel_offset_past_end", [](Bytes& b) { Set32(b, 10, 0xFFFFFFF0); },
                   "the file ends inside its pixels"},
        DamageCase{"huge_dimensions",
                   [](Bytes& b) {
                       // The product of these two sizes would wrap round to 1 in 32 bits, so the
                       // loader has to work out the space for the pixels in wider numbers to see
                       // that the file is too short.
                       Set32(b, 18, 0x7FFFFFFF);
                       Set32(b, 22, 0x7FFFFFFF);
                   },
                   "the file ends inside its pixels"},
        DamageCase{"zero_width", [](Bytes& b) { Set32(b, 18, 0); }, "the width or the height is out of range"},
        DamageCase{"zero_height", [](Bytes& b) { Set32(b, 22, 0); }, "the width or the height is out of range"},
        DamageCase{"negative_width", [](Bytes& b) { Set32(b, 18, 0xFFFFFFFD); },
                   "the width or the height is out of range"},
        DamageCase{"planes", [](Bytes& b) { b[26] = 2; }, "the number of planes is not 1"},
        DamageCase{"sixteen_bits", [](Bytes& b) { b[28] = 16; }, "unsupported number of bits per pixel"},
        DamageCase{"run_length_encoded", [](Bytes& b) { Set32(b, 30, 1); }, "compressed bitmaps are not supported"},
        DamageCase{"palette_too_large", [](Bytes& b) { Set32(b, 46, 257); },
                   "the palette is larger than the pixels can index"},
        DamageCase{"unknown_header", [](Bytes& b) { Set32(b, 14, 20); }, "unknown header size"}),
    CaseName());

TEST(BmpSave, WritesTwentyFourBitRowsBottomUpPaddedToFourBytes)
{
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    const TPixel top[] = {Red, Green, Blue};
    const TPixel bottom[] = {Black, White, Grey};
    std::copy(std::begin(top), std::end(top), bitmap.ScanLine(0));
    std::copy(std::begin(bottom), std::end(bottom), bitmap.ScanLine(1));

    TMemoryStream stream;
    bitmap.SaveToStream(&stream);
    // Taken from the stream's memory and not read from its position, so no rewind is needed.
    const Bytes saved(stream.Memory(), stream.Memory() + stream.Size());
    const Bytes expected =
        BmpFixture{3, 2, 24, {}, {{0, 0, 0, 255, 255, 255, 128, 128, 128}, {0, 0, 255, 0, 255, 0, 255, 0, 0}}}.Build();
    // Has to end the test when it fails, since the loop uses the same index for both.
    ASSERT_EQ(saved.size(), expected.size());
    // Fields that differ by choice: image size (20..23) and resolution (38..45) are written as 0.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // Bytes 34 to 37 are the image size and 38 to 45 the two resolutions, four bytes each.
        // They are compared with 0 and not with the fixture.
        if ((i >= 34 && i < 38) || (i >= 38 && i < 46))
            EXPECT_EQ(saved[i], 0) << "byte " << i;
        else
            EXPECT_EQ(saved[i], expected[i]) << "byte " << i;
    }
}

// ImageMagick, as an independent reader, sees the size and the pixels that we saved.
TEST(BmpSave, FileIsReadBackByAnIndependentReader)
{
    TBitmap bitmap;
    bitmap.SetSize(7, 5);  // an odd width makes every row padded
    // No two pixels are alike and no channel passes 255 (the largest are 180, 200 and 24), so a
    // flipped row or swapped channels would show.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            bitmap.ScanLine(y)[x] = PixelFromRGB(static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(50 * y),
                                                 static_cast<std::uint8_t>(x * y));
    // The process number keeps test programs that run at the same time from writing to one
    // another's file.
    const auto file = std::filesystem::temp_directory_path() / ("pulvane-bmp-" + std::to_string(::getpid()) + ".bmp");
    bitmap.SaveToFile(file.string());

    // Sends the size as text and then the raw pixels, three bytes each, down the same pipe.
    const std::string command =
        "/usr/bin/convert '" + file.string() + "' -depth 8 -format '%w %h ' -write info:- rgb:-";
    // Closes the pipe also when a failed ASSERT leaves the test early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    int width = 0, height = 0;
    // The blank at the end of the format skips white space after the size. It takes no pixel data
    // along, because the first pixel's red is 0, which is not white space.
    ASSERT_EQ(std::fscanf(pipe.get(), "%d %d ", &width, &height), 2);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 5);
    Bytes rgb(7 * 5 * 3);
    ASSERT_EQ(std::fread(rgb.data(), 1, rgb.size(), pipe.get()), rgb.size());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            // These rows have no padding: pixel (6, 4) starts at 3 * (4 * 7 + 6) = 102, the last
            // three of the 105 bytes.
            const std::size_t at = static_cast<std::size_t>(3 * (y * 7 + x));
            EXPECT_EQ(PixelFromRGB(rgb[at], rgb[at + 1], rgb[at + 2]), bitmap.ScanLine(y)[x]) << x << "," << y;
        }
    std::filesystem::remove(file);
}

// A mistake made alike in saving and loading would cancel out here; the comparisons with fixed
// bytes above catch that kind.
TEST(BmpSave, SaveAndLoadRoundTrip)
{
    TBitmap original;
    original.SetSize(5, 3);
    // Opposite corners with three different channel values each, so that a flip or a swap on one
    // side would show.
    original.Canvas()->SetPixel(4, 2, RGB(1, 2, 3));
    original.Canvas()->SetPixel(0, 0, RGB(200, 100, 50));
    TMemoryStream stream;
    original.SaveToStream(&stream);
    stream.SetPosition(0);
    TBitmap copy;
    copy.LoadFromStream(&stream);
    EXPECT_EQ(copy.Width(), 5);
    EXPECT_EQ(copy.Height(), 3);
    EXPECT_EQ(PixelsOf(copy), PixelsOf(original));
}

}  // namespace
