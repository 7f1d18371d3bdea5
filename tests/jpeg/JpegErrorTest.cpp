#include "jpeg/JpegImage.h"

#include <vector>

#include "jpeg/JpegDecoder.h"
#include "tests/jpeg/JpegTestSupport.h"
#include "tests/support/OversizedPictures.h"

namespace {

std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes)
{
    bytes.resize(bytes.size() / 2);
    return bytes;
}

const std::string LongMissingName = "/no/such/folder/" + std::string(90, 'p') + ".jpg";

const FailureCase FailureCases[] = {
    {"CmykPicture",
     [](const TempFolder& folder) {
         return folder.Write("cmyk.jpg", MakeJpeg({.Width = 32, .Height = 24, .Colour = JpegColour::Cmyk}));
     },
     "BMP output must be grayscale or RGB."},
    {"TruncatedPicture",
     [](const TempFolder& folder) {
         return folder.Write("truncated.jpg", Truncated(MakeJpeg({.Width = 64, .Height = 64})));
     },
     "Premature end of JPEG file."},
    // A progressive picture is read whole before its first row comes out.
    {"TruncatedProgressivePicture",
     [](const TempFolder& folder) {
         return folder.Write("truncated.jpg", Truncated(MakeJpeg({.Width = 64, .Height = 64, .Progressive = true})));
     },
     "Premature end of JPEG file."},
    {"EmptyFile", [](const TempFolder& folder) { return folder.Write("empty.jpg", {}); }, "Empty input file."},
    {"BitmapNamedJpg",
     [](const TempFolder& folder) {
         std::vector<std::uint8_t> bitmap(62, 0);
         bitmap[0] = 'B';
         bitmap[1] = 'M';
         return folder.Write("bitmap.jpg", bitmap);
     },
     "Not a JPEG file: starts with 0x42 0x4d."},
    // Bytes of no picture format go to the decoder the name says, and its words are shown.
    {"TextNamedJpg",
     [](const TempFolder& folder) {
         return folder.Write("broken.jpg", {'n', 'o'});
     },
     "Not a JPEG file: starts with 0x6e 0x6f."},
    // The name is cut so that it fits the library's 80-character parameter with its terminating zero.
    {"MissingFileWithLongName", [](const TempFolder&) { return LongMissingName; },
     "JPEG source file /no/such/folder/" + std::string(79 - 16, 'p') + " could not be opened."},
    {"LargestPictureJpegAllows",
     [](const TempFolder& folder) {
         return folder.Write("huge.jpg", WithFrameSize(MakeJpeg({.Width = 16, .Height = 16}), 65500, 65500));
     },
     "The picture is 65500 x 65500 pixels, more than the 178956970 pixels a picture may have."},
    // 13377 x 13378 pixels are 536 more than the limit.
    {"PictureJustOverThePixelLimit",
     [](const TempFolder& folder) {
         return folder.Write("large.jpg", WithFrameSize(MakeJpeg({.Width = 16, .Height = 16}), 13377, 13378));
     },
     "The picture is 13377 x 13378 pixels, more than the 178956970 pixels a picture may have."},
};

class JpegFailureTest : public testing::TestWithParam<FailureCase>, protected JpegTestBase {};

TEST_P(JpegFailureTest, ShowsTheErrorAndLeavesThePictureUntouched)
{
    qvTJpegImage image(nullptr);
    image.TargetWidth = 80;
    image.TargetHeight = 60;

    ExpectAssignmentFails(image, *this, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Files, JpegFailureTest, testing::ValuesIn(FailureCases), CaseName());

// At its own size a picture becomes a bitmap of four bytes per pixel. A grey one of one byte per pixel whose
// bitmap would take 4 GB was found by fuzzing, from a file of 121 bytes: it is refused by its pixels first.
class JpegOwnSizeLimitTest : public testing::Test, protected JpegTestBase {};

TEST_F(JpegOwnSizeLimitTest, AGreyPictureWhoseBitmapWouldPassTheLimitIsRefusedBeforeItsMemoryIsTaken)
{
    qvTJpegImage image(nullptr);
    ExpectAssignmentFails(
        image, *this,
        {"GreyGiant",
         [](const TempFolder& folder) {
             return folder.Write(
                 "grey.jpg",
                 WithFrameSize(MakeJpeg({.Width = 16, .Height = 16, .Colour = JpegColour::Grey}), 32262, 31239));
         },
         "The picture is 32262 x 31239 pixels, more than the 178956970 pixels a picture may have."});
}

class JpegFailureAfterPictureTest : public testing::Test, protected JpegTestBase {};

TEST_F(JpegFailureAfterPictureTest, FailedDecodeKeepsTheEarlierPicture)
{
    const std::string path = WriteJpeg("picture.jpg", {.Width = 80, .Height = 60});
    qvTJpegImage image(nullptr);
    image.SetFileName(path);

    image.SetFileName(Folder.PathOf("missing.jpg"));

    ASSERT_EQ(Shown.Errors().size(), 1u);
    ExpectPaintedFrom(*image.Picture()->Bitmap(), ReferenceDecode(path), Same, Same);
}

TEST_F(JpegFailureAfterPictureTest, FailedDecodeClosesItsFileAtOnce)
{
    const std::string path = Folder.Write("truncated.jpg", Truncated(MakeJpeg({.Width = 64, .Height = 64})));
    TJpeg jpeg;

    EXPECT_FALSE(jpeg.Decode(path));

    ExpectNoFileLeftOpen();
}

// The damage is met after every row has been decoded and painted.
TEST_F(JpegFailureAfterPictureTest, DamageAfterTheLastRowIsShownOverThePaintedPicture)
{
    const std::string path = Folder.Write("damaged.jpg", DamagedAfterLastRow({.Width = 48, .Height = 32}));
    qvTJpegImage image(nullptr);

    image.SetFileName(path);

    ExpectExtraBytesShown(Shown);
    ExpectNoFileLeftOpen();
    ExpectPaintedFrom(*image.Picture()->Bitmap(), ReferenceDecode(path), Same, Same);
}

}  // namespace
