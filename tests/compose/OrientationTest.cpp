// A JPEG's EXIF orientation is applied to its thumbnail and to both wallpapers: each equals what the same
// picture turned losslessly by jpegtran, and left untagged, gives. A damaged tag, or one of no meaning, draws
// the picture as it is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compose/Wallpaper.h"
#include "jpeg/JpegImage.h"
#include "tests/CaseName.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempFolder.h"

namespace {

// A whole number of 16 x 16 blocks, so that jpegtran -perfect can turn it; larger than the screen one way
// once turned, so that the centred wallpaper cuts it.
constexpr int PictureWidth = 128;
constexpr int PictureHeight = 96;
constexpr int ScreenWidth = 200;
constexpr int ScreenHeight = 112;

struct OrientationCase {
    const char* Name;
    std::vector<std::uint8_t> Exif;
    // jpegtran's turn that stands the picture upright; none when it is upright as stored.
    std::vector<std::string> Turn;

    friend void PrintTo(const OrientationCase& c, std::ostream* out) { *out << c.Name; }
};

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

const OrientationCase Cases[] = {
    {"Upright", ExifBlock(1), {}},
    {"MirroredAcross", ExifBlock(2), {"-flip", "horizontal"}},
    {"UpsideDown", ExifBlock(3), {"-rotate", "180"}},
    {"MirroredUpAndDown", ExifBlock(4), {"-flip", "vertical"}},
    {"Transposed", ExifBlock(5), {"-transpose"}},
    {"TurnedRight", ExifBlock(6), {"-rotate", "90"}},
    {"Transversed", ExifBlock(7), {"-transverse"}},
    {"TurnedLeft", ExifBlock(8), {"-rotate", "270"}},
    {"NoOrientationTag", ExifBlock(0), {}},
    {"ValueOfNoMeaning", ExifBlock(9), {}},
    {"DamagedExifBlock", Bytes(std::string("Exif\0\0MM\0*\0\0\0\x08\0\x05\x01\x12", 18)), {}},
    {"ExifHeaderAlone", Bytes(std::string("Exif\0\0", 6)), {}},
};

class OrientedPicture : public testing::TestWithParam<OrientationCase> {
protected:
    void SetUp() override
    {
        const std::vector<std::uint8_t> plain = CornersJpeg(folder_.Path(), PictureWidth, PictureHeight);
        tagged_ = folder_.Write("tagged.jpg", WithApp1(plain, GetParam().Exif));
        const std::string stored = folder_.Write("stored.jpg", plain);
        upright_ = stored;
        if (!GetParam().Turn.empty()) {
            std::vector<std::string> command = {"jpegtran", "-perfect"};
            command.insert(command.end(), GetParam().Turn.begin(), GetParam().Turn.end());
            command.push_back(stored);
            const ProgramResult turned = RunProgram(command);
            ASSERT_EQ(turned.ExitCode, 0);
            upright_ = folder_.Write("upright.jpg", {turned.Output.begin(), turned.Output.end()});
        }
    }

    static std::unique_ptr<TBitmap> Wallpaper(const std::string& picture, bool scale)
    {
        auto wallpaper = std::make_unique<TBitmap>();
        wallpaper->SetSize(ScreenWidth, ScreenHeight);
        EXPECT_TRUE(DrawPictureFile(wallpaper.get(), picture, scale));
        return wallpaper;
    }

    TempFolder folder_;
    const ShownMessages shown_;
    std::string tagged_;
    std::string upright_;
};

// libjpeg's inverse DCT rounds rows and columns differently, so a turned picture may differ a little: by a
// level or two in each component, which the colour conversion adds up to 3 at the odd pixel of a transposed
// picture.
constexpr int TurnedLevels = 3;

TEST_P(OrientedPicture, ThumbnailAndOwnSizeAreTheUprightPictures)
{
    for (const auto& [width, height] : {std::pair{80.0, 60.0}, std::pair{-1.0, -1.0}}) {
        const DecodedPicture tagged = DecodePicture(tagged_, width, height);
        const DecodedPicture upright = DecodePicture(upright_, width, height);
        ASSERT_TRUE(tagged.Bitmap && upright.Bitmap);
        EXPECT_TRUE(PixelsWithin(*upright.Bitmap, *tagged.Bitmap, TurnedLevels)) << width << " x " << height;
    }
    EXPECT_TRUE(shown_.Errors().empty());
}

TEST_P(OrientedPicture, BothWallpapersAreTheUprightPictures)
{
    for (const bool scale : {true, false})
        EXPECT_TRUE(PixelsWithin(*Wallpaper(upright_, scale), *Wallpaper(tagged_, scale), TurnedLevels))
            << (scale ? "stretched" : "centred");
    EXPECT_TRUE(shown_.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Exif, OrientedPicture, testing::ValuesIn(Cases), CaseName());

// The reference must show the turn: a picture turned by a quarter is the other way round.
TEST(OrientedPictureSize, IsTheTurnedSize)
{
    TempFolder folder;
    const std::string tagged =
        folder.Write("tagged.jpg", WithApp1(CornersJpeg(folder.Path(), PictureWidth, PictureHeight), ExifBlock(6)));
    const DecodedPicture decoded = DecodePicture(tagged, -1, -1);
    ASSERT_TRUE(decoded.Bitmap);
    EXPECT_EQ(decoded.Bitmap->Width(), PictureHeight);
    EXPECT_EQ(decoded.Bitmap->Height(), PictureWidth);
    // Turned right, the stored bottom-left corner (blue) is the top-left one.
    const TPixel topLeft = decoded.Bitmap->ScanLine(2)[2];
    EXPECT_GT(topLeft & 0xFF, 150u) << std::hex << topLeft;
    EXPECT_LT((topLeft >> 16) & 0xFF, 100u) << std::hex << topLeft;
}

}  // namespace
