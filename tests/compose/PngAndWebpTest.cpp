// PNG and WebP pictures are thumbnailed and drawn on both wallpapers as the reference tools decode them
// (pngtopam, dwebp), their transparent pixels laid over the desktop colour; a broken one is reported with the
// library's text and leaves the desktop colour.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "compose/Wallpaper.h"
#include "jpeg/JpegImage.h"
#include "tests/CaseName.h"
#include "tests/compose/DecodedAsReference.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int ScreenWidth = 160;
constexpr int ScreenHeight = 90;

// How the case's file is made from its generated PNG: used as it is, encoded by cwebp with or
// without loss, or joined with a second frame by img2webp.
enum class Made { Png, CwebpLossy, CwebpLossless, Animation };

// Png describes the generated source picture for the WebP cases too; How may be left out for a
// plain PNG.
struct FormatCase {
    const char* Name;
    PngOptions Png;
    Made How = Made::Png;

    // GoogleTest finds this by its name and prints the case's name in its messages instead of the
    // raw bytes of the struct.
    friend void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.Name; }
};

// The designated initializers must follow the order in which PngOptions declares its fields. Sizes
// are given only where they matter: 400 x 301 exceeds the 160 x 90 screen both ways.
const FormatCase Cases[] = {
    {"PngRgb8", {.ColourType = PNG_COLOR_TYPE_RGB}},
    {"PngRgb16", {.ColourType = PNG_COLOR_TYPE_RGB, .BitDepth = 16}},
    {"PngRgba8", {.ColourType = PNG_COLOR_TYPE_RGB_ALPHA}},
    {"PngRgba16Interlaced", {.ColourType = PNG_COLOR_TYPE_RGB_ALPHA, .BitDepth = 16, .Interlaced = true}},
    {"PngPalette", {.ColourType = PNG_COLOR_TYPE_PALETTE}},
    {"PngPaletteWithTransparency", {.ColourType = PNG_COLOR_TYPE_PALETTE, .Transparency = true}},
    {"PngPalette2BitInterlaced", {.ColourType = PNG_COLOR_TYPE_PALETTE, .BitDepth = 2, .Interlaced = true}},
    {"PngGrey8", {.ColourType = PNG_COLOR_TYPE_GRAY}},
    {"PngGrey1", {.ColourType = PNG_COLOR_TYPE_GRAY, .BitDepth = 1}},
    {"PngGrey16TransparentColour", {.ColourType = PNG_COLOR_TYPE_GRAY, .BitDepth = 16, .Transparency = true}},
    {"PngGreyAlphaInterlaced", {.ColourType = PNG_COLOR_TYPE_GRAY_ALPHA, .Interlaced = true}},
    {"PngLargerThanTheScreen", {.Width = 400, .Height = 301, .ColourType = PNG_COLOR_TYPE_RGB}},
    {"WebpLossy", {.ColourType = PNG_COLOR_TYPE_RGB}, Made::CwebpLossy},
    {"WebpLossyWithAlpha", {.ColourType = PNG_COLOR_TYPE_RGB_ALPHA}, Made::CwebpLossy},
    {"WebpLossless", {.ColourType = PNG_COLOR_TYPE_RGB}, Made::CwebpLossless},
    {"WebpLosslessWithAlpha", {.ColourType = PNG_COLOR_TYPE_RGB_ALPHA}, Made::CwebpLossless},
    {"WebpAnimated", {.ColourType = PNG_COLOR_TYPE_RGB_ALPHA}, Made::Animation},
};

// SetUp makes the case's file and a reference decoded by an outside tool; the tests then compare
// the program's thumbnail and wallpapers with that reference.
class PictureFormat : public testing::TestWithParam<FormatCase> {
protected:
    void SetUp() override
    {
        const FormatCase& c = GetParam();
        const std::string png = folder_.Write("picture.png", MakePng(c.Png));
        // The reference is laid over the same colour that shows through the transparent pixels, or
        // those pixels would differ.
        const std::uint32_t desktop = ColorToPixel(clBackground);
        if (c.How == Made::Png) {
            file_ = png;
            // With -alphapam the tool keeps the alpha as a channel of its output, so it can still
            // be laid over the desktop colour.
            reference_ = ToolDecodeOver({"pngtopam", "-alphapam", png}, desktop);
            return;
        }
        file_ = folder_.PathOf("picture.webp");
        if (c.How == Made::Animation) {
            // Two frames; the first is the picture itself, kept losslessly, and the second another one.
            PngOptions second = c.Png;
            // The second frame is grey and without alpha, unlike the first, so a decoder that
            // showed the wrong frame would not match the reference.
            second.ColourType = PNG_COLOR_TYPE_GRAY;
            const std::string other = folder_.Write("other.png", MakePng(second));
            ASSERT_EQ(RunProgram({"img2webp", "-lossless", png, other, "-o", file_}).ExitCode, 0);
            // The first frame is lossless, so the source PNG itself can serve as its reference.
            reference_ = ToolDecodeOver({"pngtopam", "-alphapam", png}, desktop);
            return;
        }
        // With -exact cwebp keeps the colour values under fully transparent pixels instead of
        // changing them to compress better.
        std::vector<std::string> encode = {"cwebp", "-quiet", "-exact"};
        encode.push_back(c.How == Made::CwebpLossless ? "-lossless" : "-q");
        // The -q option takes a value, which must come right after it: cwebp -quiet -exact -q 70,
        // then the files.
        if (c.How == Made::CwebpLossy)
            encode.push_back("70");
        encode.insert(encode.end(), {png, "-o", file_});
        ASSERT_EQ(RunProgram(encode).ExitCode, 0);
        // A lossy encoding changes the pixels, so the reference is decoded from the WebP and not
        // from the PNG. The output path sends the picture to standard output, where pngtopam
        // writes its own.
        reference_ = ToolDecodeOver({"dwebp", "-quiet", "-pam", file_, "-o", "/dev/stdout"}, desktop);
    }

    TempFolder folder_;
    std::string file_;
    std::unique_ptr<TBitmap> reference_;
};

// Alpha is laid over the desktop colour by one rounding here and another in the reference.
constexpr int AlphaLevels = 1;

TEST_P(PictureFormat, ThumbnailAndOwnSizeAreTheReferenceDecode)
{
    // The reference is dereferenced next, so a missing one must end the test here.
    ASSERT_TRUE(reference_);
    ExpectThumbnailAndOwnSize(file_, *reference_, AlphaLevels);
}

TEST_P(PictureFormat, BothWallpapersAreTheReferenceDecodeDrawn)
{
    ASSERT_TRUE(reference_);
    ExpectBothWallpapers(file_, *reference_, ScreenWidth, ScreenHeight, AlphaLevels);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFormat, testing::ValuesIn(Cases), CaseName());

std::vector<std::uint8_t> CutShort(std::vector<std::uint8_t> bytes)
{
    // Multiplies before dividing, rounding down: 1000 bytes leave 666. The start of the file stays
    // whole, so its header can still be read.
    bytes.resize(bytes.size() * 2 / 3);
    return bytes;
}

// The PNG without its end chunk: every row is there, the file stops after them.
std::vector<std::uint8_t> WithoutItsEnd(std::vector<std::uint8_t> bytes)
{
    // The end chunk has no data, so it takes 12 bytes: four each for length, type and checksum.
    // The input must be at least that long.
    bytes.resize(bytes.size() - 12);
    return bytes;
}

std::vector<std::uint8_t> Text(const char* text) { return {text, text + std::char_traits<char>::length(text)}; }

// Each row gives the case's name, the file name, the content and a part of the message expected.
// GIF text is to be reported as a bad PNG or WebP according to the file's extension, in capitals
// too.
const BrokenCase BrokenCases[] = {
    {"PngCutShort", "broken.png", CutShort(MakePng({.Width = 300, .Height = 200})), "Read Error"},
    {"PngWithoutItsEnd", "broken.png", WithoutItsEnd(MakePng({.Width = 300, .Height = 200})), "Read Error"},
    {"NotAPng", "broken.PNG", Text("GIF89a and the rest"), "Not a PNG file"},
    {"GifNamedWebp", "broken.webp", Text("GIF89a and the rest"), "WebP file"},
    {"NotAWebp", "broken.WebP", Text("RIFF\x10\0\0\0WEBPVP8 nothing"), "could not be decoded"},
};

class BrokenPicture : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPicture, IsReportedOnceAndLeavesTheDesktopColour)
{
    const TempFolder folder;
    ExpectReportedOnce(folder.Write(GetParam().File, GetParam().Bytes), GetParam().File, GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenPicture, testing::ValuesIn(BrokenCases), CaseName());

// Stands apart from the table because its bytes come from running cwebp, whose success has to be
// asserted inside a test.
TEST(BrokenWebp, CutShortIsReportedWithLibwebpsStatus)
{
    const TempFolder folder;
    const std::string png = folder.Write("picture.png", MakePng({.Width = 300, .Height = 200}));
    const std::string whole = folder.PathOf("whole.webp");
    ASSERT_EQ(RunProgram({"cwebp", "-quiet", png, "-o", whole}).ExitCode, 0);
    const std::string file = folder.Write("broken.webp", CutShort(ReadFileBytes(whole)));
    const ShownMessages shown;
    const DecodedPicture decoded = DecodePicture(file, 80, 60);
    EXPECT_FALSE(decoded.Bitmap);
    // Must hold before the first error is read below; an empty list would be indexed out of range.
    ASSERT_EQ(decoded.Errors.size(), 1u);
    EXPECT_NE(decoded.Errors[0].Message.find("NOT_ENOUGH_DATA"), std::string::npos) << decoded.Errors[0].Message;
}

}  // namespace
