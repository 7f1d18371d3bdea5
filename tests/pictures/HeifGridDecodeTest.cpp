// A HEIC whose grid claims a canvas past the pixel limit, or a canvas other than its picture's size, is refused
// with a message naming the sizes, before libheif builds that canvas; a sound grid and a plain coded picture are
// painted as libheif's own tool decodes them, and a file cut anywhere fails with libheif's error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pictures/HeifDecoder.h"
#include "tests/CaseName.h"
#include "tests/support/OversizedPictures.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

// The file painted at its own size by the HEIF decoder.
struct PaintedHeic {
    PaintResult Result;
    std::unique_ptr<TBitmap> Picture = std::make_unique<TBitmap>();
};

PaintedHeic PaintHeic(const std::string& file)
{
    PaintedHeic painted;
    const SamplingPlan ownSize = [&](int width, int height) {
        painted.Picture->SetSize(width, height);
        return FittedSampling(width, height, width, height);
    };
    painted.Result = HeifDecoder.Paint(file, *painted.Picture, ownSize, clBackground);
    return painted;
}

// A HEIC made by heif-enc of a PNG of that size. libheif's encoder stores a picture smaller than the coded tile
// of 64 x 64 as a grid of that one tile, the grid's data in the item data box; a larger one as a coded picture.
std::string Heic(const TempFolder& folder, const std::string& name, int width, int height)
{
    const std::string png = folder.Write(name + ".png", MakePng({.Width = width, .Height = height}));
    const std::string file = folder.PathOf(name + ".heic");
    EXPECT_EQ(RunProgram({"heif-enc", "-q", "90", png, "-o", file}).ExitCode, 0);
    return file;
}

// The grid's data in the item data box ("idat", after its box's size): its version, flags, rows and columns
// less one, then the canvas's width and height in 16 bits each.
std::vector<std::uint8_t> WithGridCanvas(std::vector<std::uint8_t> heic, std::uint16_t width, std::uint16_t height)
{
    const std::string name = "idat";
    const auto box = std::search(heic.begin(), heic.end(), name.begin(), name.end());
    EXPECT_LT(box + 12, heic.end()) << "no item data box";
    if (box + 12 < heic.end())
        std::copy_n(std::vector<std::uint8_t>{static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width),
                                              static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height)}
                        .begin(),
                    4, box + 8);
    return heic;
}

struct CanvasCase {
    const char* Name;
    std::uint16_t Width;
    std::uint16_t Height;
    std::string Message;

    friend void PrintTo(const CanvasCase& c, std::ostream* out) { *out << c.Name; }
};

const CanvasCase CanvasCases[] = {
    {"PastThePixelLimit", 20000, 10000, PixelLimitMessage(20000, 10000)},
    {"WithinTheLimitButLarger", 11270, 8460, "has a grid whose canvas is 11270 x 8460 pixels, not the 16 x 12 of its"},
    {"Smaller", 8, 6, "has a grid whose canvas is 8 x 6 pixels, not the 16 x 12 of its picture"},
    {"OneSideOnly", 16, 13, "has a grid whose canvas is 16 x 13 pixels, not the 16 x 12 of its picture"},
};

class GridCanvas : public testing::TestWithParam<CanvasCase> {};

TEST_P(GridCanvas, OtherThanThePictureIsRefused)
{
    const TempFolder folder;
    const std::vector<std::uint8_t> bytes =
        WithGridCanvas(ReadFileBytes(Heic(folder, "sound", 16, 12)), GetParam().Width, GetParam().Height);
    ASSERT_FALSE(HasFailure());
    const std::string file = folder.Write("claiming.heic", bytes);
    const PaintResult result = PaintHeic(file).Result;
    EXPECT_FALSE(result.Painted);
    ASSERT_TRUE(result.Error);
    EXPECT_NE(result.Error->Message.find(GetParam().Message), std::string::npos) << result.Error->Message;
}

INSTANTIATE_TEST_SUITE_P(Claims, GridCanvas, testing::ValuesIn(CanvasCases), CaseName());

// libheif's encoder gives a grid it turns the extents of the turned picture.
TEST(GridCanvasOfTheExtentsSwapped, IsPainted)
{
    const TempFolder folder;
    const std::vector<std::uint8_t> bytes = WithGridCanvas(ReadFileBytes(Heic(folder, "sound", 16, 12)), 12, 16);
    ASSERT_FALSE(HasFailure());
    const PaintedHeic painted = PaintHeic(folder.Write("swapped.heic", bytes));
    EXPECT_TRUE(painted.Result.Painted) << (painted.Result.Error ? painted.Result.Error->Message : "");
    EXPECT_EQ(painted.Picture->Width(), 12);
    EXPECT_EQ(painted.Picture->Height(), 16);
}

TEST(HeicOfAGridAndOfACodedPicture, IsPaintedAsHeifConvertDecodesIt)
{
    const TempFolder folder;
    for (const auto& [width, height] : {std::pair{16, 12}, std::pair{128, 96}}) {
        const std::string name = std::to_string(width);
        const std::string file = Heic(folder, name, width, height);
        const std::string decoded = folder.PathOf(name + "-decoded.png");
        ASSERT_EQ(RunProgram({"heif-convert", "--quiet", file, decoded}).ExitCode, 0);
        const PaintedHeic painted = PaintHeic(file);
        EXPECT_TRUE(painted.Result.Painted) << (painted.Result.Error ? painted.Result.Error->Message : "");
        EXPECT_TRUE(SamePixels(*ToolDecodeOver({"pngtopam", decoded}, 0), *painted.Picture)) << name;
    }
}

TEST(HeicOfAGridCutAnywhere, FailsWithLibheifsError)
{
    const TempFolder folder;
    const std::vector<std::uint8_t> whole = ReadFileBytes(Heic(folder, "sound", 16, 12));
    for (std::size_t size = 1; size < whole.size(); ++size) {
        const std::string file =
            folder.Write("cut.heic", {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)});
        const PaintResult result = PaintHeic(file).Result;
        EXPECT_FALSE(result.Painted) << "cut at " << size;
        ASSERT_TRUE(result.Error) << "cut at " << size;
        EXPECT_NE(result.Error->Message.find("HEIF file " + file + " could not be decoded: "), std::string::npos)
            << result.Error->Message;
    }
}

}  // namespace
