// HEIC, AVIF and JPEG XL pictures are thumbnailed and drawn on both wallpapers as their reference decoders
// (heif-convert, djxl) decode them, their alpha laid over the desktop colour; a HEIC named ".jpg" is read as
// HEIC; a broken one is reported with the library's words and leaves the desktop colour.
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

struct FormatCase {
    const char* Name;
    PngOptions Png;
    // The encoder's command line before the PNG's name and the picture's, and the picture's name.
    std::vector<std::string> Encode;
    const char* File;

    friend void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.Name; }
};

// 8-bit sources: Debian 12's AV1 encoder fails on the 16-bit ones.
const FormatCase Cases[] = {
    {"Heic", {.ColourType = PNG_COLOR_TYPE_RGB}, {"heif-enc", "-q", "80"}, "picture.heic"},
    {"HeicWithAlpha", {.ColourType = PNG_COLOR_TYPE_RGB_ALPHA}, {"heif-enc", "-q", "80"}, "picture.HEIC"},
    {"HeicNamedJpg", {.ColourType = PNG_COLOR_TYPE_RGB}, {"heif-enc", "-q", "80"}, "IMG_0001.jpg"},
    {"Avif", {.ColourType = PNG_COLOR_TYPE_RGB}, {"heif-enc", "-A", "-q", "80"}, "picture.avif"},
    {"AvifWithAlpha", {.ColourType = PNG_COLOR_TYPE_RGB_ALPHA}, {"heif-enc", "-A", "-q", "80"}, "picture.avif"},
    {"AvifLargerThanTheScreen", {.Width = 400, .Height = 301}, {"heif-enc", "-A"}, "large.avif"},
    {"JpegXlLossless", {.ColourType = PNG_COLOR_TYPE_RGB}, {"cjxl", "--quiet", "-d", "0"}, "picture.jxl"},
    {"JpegXlLossy", {.ColourType = PNG_COLOR_TYPE_RGB}, {"cjxl", "--quiet", "-d", "1.5"}, "picture.JXL"},
    {"JpegXlWithAlpha", {.ColourType = PNG_COLOR_TYPE_RGB_ALPHA}, {"cjxl", "--quiet", "-d", "1"}, "picture.jxl"},
    {"JpegXlContainer", {.ColourType = PNG_COLOR_TYPE_RGB}, {"cjxl", "--quiet", "--container=1"}, "picture.jxl"},
    // Groups of 256 x 256 pixels enough for libjxl to decode them on several threads.
    {"JpegXlOfManyGroups", {.Width = 1100, .Height = 700}, {"cjxl", "--quiet", "-d", "1"}, "groups.jxl"},
};

// The reference decoder's PNG of the file, read by pngtopam.
std::unique_ptr<TBitmap> ReferenceDecode(const TempFolder& folder, const std::string& file, bool heif)
{
    const std::string png = folder.PathOf("reference.png");
    const std::vector<std::string> decode = heif ? std::vector<std::string>{"heif-convert", "-q", "100", file, png}
                                                 : std::vector<std::string>{"djxl", file, png};
    if (RunProgram(decode).ExitCode != 0)
        return nullptr;
    return ToolDecodeOver({"pngtopam", "-alphapam", png}, ColorToPixel(clBackground));
}

class EncodedPicture : public testing::TestWithParam<FormatCase> {
protected:
    void SetUp() override
    {
        const FormatCase& c = GetParam();
        const std::string png = folder_.Write("source.png", MakePng(c.Png));
        file_ = folder_.PathOf(c.File);
        std::vector<std::string> encode = c.Encode;
        // heif-enc takes the output after -o; cjxl after the input.
        if (encode[0] == "heif-enc")
            encode.insert(encode.end(), {png, "-o", file_});
        else
            encode.insert(encode.end(), {png, file_});
        ASSERT_EQ(RunProgram(encode).ExitCode, 0) << encode[0];
        reference_ = ReferenceDecode(folder_, file_, encode[0] == "heif-enc");
    }

    TempFolder folder_;
    std::string file_;
    std::unique_ptr<TBitmap> reference_;
};

// libheif converts YCbCr to RGB with one rounding and heif-convert with the same library; the alpha over the
// desktop colour is rounded once here and once in the reference.
constexpr int Levels = 2;

TEST_P(EncodedPicture, ThumbnailAndOwnSizeAreTheReferenceDecode)
{
    ASSERT_TRUE(reference_);
    ExpectThumbnailAndOwnSize(file_, *reference_, Levels);
}

TEST_P(EncodedPicture, BothWallpapersAreTheReferenceDecodeDrawn)
{
    ASSERT_TRUE(reference_);
    ExpectBothWallpapers(file_, *reference_, ScreenWidth, ScreenHeight, Levels);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EncodedPicture, testing::ValuesIn(Cases), CaseName());

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

const BrokenCase BrokenCases[] = {
    // An "ftyp" box naming HEIC and nothing after it.
    {"HeicHeaderOnly", "broken.heic",
     Bytes(std::string("\0\0\0\x18"
                       "ftypheic\0\0\0\0mif1heic",
                       24)),
     "HEIF file "},
    {"TextNamedAvif", "broken.avif", Bytes("GIF89a and the rest"), "HEIF file "},
    {"JpegXlSignatureOnly", "broken.jxl", Bytes("\xFF\x0A"), "JPEG XL file "},
    {"TextNamedJxl", "broken.jxl", Bytes("GIF89a and the rest"), "JPEG XL file "},
};

class BrokenEncodedPicture : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenEncodedPicture, IsReportedOnceAndLeavesTheDesktopColour)
{
    const TempFolder folder;
    ExpectReportedOnce(folder.Write(GetParam().File, GetParam().Bytes), GetParam().File, GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenEncodedPicture, testing::ValuesIn(BrokenCases), CaseName());

// A HEIC cut short keeps libheif's own words after the file's name.
TEST(BrokenHeic, CutShortIsReportedWithLibheifsText)
{
    const TempFolder folder;
    const std::string png = folder.Write("picture.png", MakePng({.Width = 300, .Height = 200}));
    const std::string whole = folder.PathOf("whole.heic");
    ASSERT_EQ(RunProgram({"heif-enc", png, "-o", whole}).ExitCode, 0);
    std::vector<std::uint8_t> bytes = ReadFileBytes(whole);
    bytes.resize(bytes.size() / 2);
    const std::string file = folder.Write("broken.heic", bytes);
    const ShownMessages shown;
    const DecodedPicture decoded = DecodePicture(file, 80, 60);
    EXPECT_FALSE(decoded.Bitmap);
    ASSERT_EQ(decoded.Errors.size(), 1u);
    const std::string& message = decoded.Errors[0].Message;
    EXPECT_TRUE(message.starts_with("HEIF file " + file + " could not be decoded: ")) << message;
    EXPECT_GT(message.size(), ("HEIF file " + file + " could not be decoded: ").size() + 5) << message;
}

}  // namespace
