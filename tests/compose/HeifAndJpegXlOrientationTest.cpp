// A HEIC, an AVIF and a JPEG XL whose pixels are stored turned, with each orientation in the file (HEIF's
// rotation and mirror, with the same in its Exif block as a phone writes both; JPEG XL's header), stand
// upright: the reference decoders (heif-convert, djxl) give the stored picture turned as ImageMagick turns it,
// and the thumbnail, the picture at its own size (its size turned) and both wallpapers are that reference
// decode. A HEIC that heif-enc made of a tagged photo, which keeps its Exif block and has no turn of its own,
// stands upright as the photo does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jpeg/JpegImage.h"
#include "tests/CaseName.h"
#include "tests/compose/DecodedAsReference.h"
#include "tests/compose/ExifOrientationCases.h"
#include "tests/compose/OrientedEncoders.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

enum class Format { Heic, Avif, JpegXl };

struct TurnedCase {
    std::string Name;
    Format Kind;
    OrientationCase Orientation;

    friend void PrintTo(const TurnedCase& c, std::ostream* out) { *out << c.Name; }
};

std::vector<TurnedCase> Cases()
{
    std::vector<TurnedCase> cases;
    for (const auto& [kind, name] :
         {std::pair{Format::Heic, "Heic"}, std::pair{Format::Avif, "Avif"}, std::pair{Format::JpegXl, "JpegXl"}})
        for (const OrientationCase& orientation : OrientationCases)
            cases.push_back({std::string(name) + orientation.Name, kind, orientation});
    return cases;
}

class TurnedPicture : public testing::TestWithParam<TurnedCase> {
protected:
    void SetUp() override
    {
        const TurnedCase& c = GetParam();
        // Smooth corners of four colours: a lossy coder keeps them within a few levels, and every turn and
        // mirror puts them elsewhere.
        const std::string jpeg = folder_.Write("corners.jpg", CornersJpeg(folder_.Path(), 97, 61));
        const std::string stored = folder_.PathOf("stored.png");
        ASSERT_EQ(RunProgram({"convert", jpeg, "PNG24:" + stored}).ExitCode, 0);
        std::vector<std::string> turn = {"convert", stored};
        turn.insert(turn.end(), c.Orientation.Turn.begin(), c.Orientation.Turn.end());
        const std::string upright = folder_.PathOf("upright.png");
        turn.push_back("PNG24:" + upright);
        ASSERT_EQ(RunProgram(turn).ExitCode, 0);
        upright_ = ToolDecodeOver({"pngtopam", upright}, 0);
        const auto pixels = ToolDecodeOver({"pngtopam", stored}, 0);

        const std::string reference = folder_.PathOf("reference.png");
        if (c.Kind == Format::JpegXl) {
            file_ = folder_.PathOf("turned.jxl");
            WriteOrientedJpegXl(file_, *pixels, c.Orientation.Value);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_EQ(RunProgram({"djxl", file_, reference}).ExitCode, 0);
        } else {
            file_ = folder_.PathOf(c.Kind == Format::Heic ? "turned.heic" : "turned.avif");
            WriteOrientedHeif(file_, *pixels, c.Kind == Format::Heic ? heif_compression_HEVC : heif_compression_AV1,
                              c.Orientation.Value, ExifBlock(c.Orientation.Value));
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_EQ(RunProgram({"heif-convert", "--quiet", file_, reference}).ExitCode, 0);
        }
        reference_ = ToolDecodeOver({"pngtopam", reference}, 0);
    }

    TempFolder folder_;
    std::string file_;
    std::unique_ptr<TBitmap> upright_;
    std::unique_ptr<TBitmap> reference_;
};

// JPEG XL is stored losslessly; HEVC and AV1 at quality 95 keep the smooth corners within these levels.
int CodingLevels(Format kind) { return kind == Format::JpegXl ? 0 : 12; }

// As in the tests of each format without a turn.
constexpr int Levels = 2;

TEST_P(TurnedPicture, ReferenceDecoderStandsItUpright)
{
    EXPECT_TRUE(PixelsWithin(*upright_, *reference_, CodingLevels(GetParam().Kind)));
}

TEST_P(TurnedPicture, ThumbnailAndOwnSizeAreTheUprightReferenceDecode)
{
    ExpectThumbnailAndOwnSize(file_, *reference_, Levels);
}

TEST_P(TurnedPicture, BothWallpapersAreTheUprightReferenceDecodeDrawn)
{
    ExpectBothWallpapers(file_, *reference_, 160, 90, Levels);
}

INSTANTIATE_TEST_SUITE_P(InTheFile, TurnedPicture, testing::ValuesIn(Cases()), CaseName());

class HeicOfATaggedPhoto : public testing::TestWithParam<OrientationCase> {};

TEST_P(HeicOfATaggedPhoto, StandsUprightAsThePhotoDoes)
{
    const TempFolder folder;
    const std::string photo =
        folder.Write("photo.jpg", WithApp1(CornersJpeg(folder.Path(), 97, 61), ExifBlock(GetParam().Value)));
    const std::string file = folder.PathOf("photo.heic");
    ASSERT_EQ(RunProgram({"heif-enc", "-q", "95", photo, "-o", file}).ExitCode, 0);
    for (const auto& [width, height] : {std::pair{80.0, 60.0}, std::pair{-1.0, -1.0}}) {
        const DecodedPicture heic = DecodePicture(file, width, height);
        const DecodedPicture jpeg = DecodePicture(photo, width, height);
        ASSERT_TRUE(heic.Bitmap && jpeg.Bitmap);
        EXPECT_TRUE(PixelsWithin(*jpeg.Bitmap, *heic.Bitmap, CodingLevels(Format::Heic))) << "at " << width;
    }
}

INSTANTIATE_TEST_SUITE_P(Exif, HeicOfATaggedPhoto, testing::ValuesIn(OrientationCases), CaseName());

}  // namespace
