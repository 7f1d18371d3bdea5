// A HEIC whose grid claims a canvas past the pixel limit, a canvas other than its picture's size, or one that its
// tiles do not cover, is refused with a message naming the sizes, before libheif builds that canvas; a sound grid and a
// plain coded picture are painted as libheif's own tool decodes them, and a file cut anywhere fails with libheif's
// error.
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

// The grid's item location (item 2, in the item data box, after the coded tile's) naming the data as in another
// file: libheif reads it from this one all the same.
std::vector<std::uint8_t> WithGridDataReference(std::vector<std::uint8_t> heic, std::uint8_t reference)
{
    const std::vector<std::uint8_t> entry = {'i', 'l', 'o', 'c', 1, 0, 0, 0, 0x44, 0x40, 0, 2};
    const auto box = std::search(heic.begin(), heic.end(), entry.begin(), entry.end());
    // The entry's item, its construction method and its data reference, after the count of entries.
    const std::vector<std::uint8_t> grid = {0, 2, 0, 1, 0, 0};
    const auto item =
        std::search(box == heic.end() ? box : box + std::ssize(entry), heic.end(), grid.begin(), grid.end());
    EXPECT_LT(item + 6, heic.end()) << "no item location of the grid";
    if (item + 6 < heic.end())
        item[5] = reference;
    return heic;
}

// Its image spatial extents, of 16 x 12 pixels as made, then of the size given.
std::vector<std::uint8_t> WithGridExtents(std::vector<std::uint8_t> heic, std::uint16_t width, std::uint16_t height)
{
    const std::vector<std::uint8_t> made = {'i', 's', 'p', 'e', 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 12};
    const auto box = std::search(heic.begin(), heic.end(), made.begin(), made.end());
    EXPECT_LT(box, heic.end()) << "no extents of 16 x 12";
    if (box < heic.end())
        std::copy_n(std::vector<std::uint8_t>{0, 0, static_cast<std::uint8_t>(width >> 8),
                                              static_cast<std::uint8_t>(width), 0, 0,
                                              static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height)}
                        .begin(),
                    8, box + 8);
    return heic;
}

struct CanvasCase {
    const char* Name;
    std::uint16_t Width;
    std::uint16_t Height;
    std::string Message;
    std::uint8_t DataReference = 0;
    bool ExtentsToo = false;  // the grid's extents made the canvas's size

    friend void PrintTo(const CanvasCase& c, std::ostream* out) { *out << c.Name; }
};

const CanvasCase CanvasCases[] = {
    {"PastThePixelLimit", 20000, 10000, PixelLimitMessage(20000, 10000)},
    {"WithinTheLimitButLarger", 11270, 8460, "has a grid whose canvas is 11270 x 8460 pixels, not the 16 x 12 of its"},
    {"Smaller", 8, 6, "has a grid whose canvas is 8 x 6 pixels, not the 16 x 12 of its picture"},
    {"OneSideOnly", 16, 13, "has a grid whose canvas is 16 x 13 pixels, not the 16 x 12 of its picture"},
    {"InDataSaidToBeInAnotherFile", 8, 6, "has a grid whose canvas is 8 x 6 pixels, not the 16 x 12 of its picture", 5},
    // The one tile, of 64 x 64 pixels, covers no more than that.
    {"PastItsTile", 100, 12, "has a grid of 1 x 1 tiles of 64 x 64 pixels, which does not fit its canvas of 100 x 12",
     0, true},
};

class GridCanvas : public testing::TestWithParam<CanvasCase> {};

TEST_P(GridCanvas, OtherThanThePictureIsRefused)
{
    const TempFolder folder;
    const CanvasCase& c = GetParam();
    std::vector<std::uint8_t> bytes = WithGridDataReference(
        WithGridCanvas(ReadFileBytes(Heic(folder, "sound", 16, 12)), c.Width, c.Height), c.DataReference);
    if (c.ExtentsToo)
        bytes = WithGridExtents(bytes, c.Width, c.Height);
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
