/*
 * Checks what assigning a file name to TJpegImage leaves behind: the picture, the name, the
 * messages shown and the files open. JPEG files must arrive with the pixels of a reference decode,
 * and a BMP file with the pixels it was saved with. Failures come in two kinds, which differ in
 * the name: a file that gives no picture keeps its name, while damage found after the last row
 * empties it. A last test checks the component's place on the palette.
 */
#include "jpeg/JpegImage.h"

#include <algorithm>

#include "platform/vcl/controls/Registration.h"
#include "tests/jpeg/JpegTestSupport.h"

namespace {

struct LoadCase {
    const char* Name;
    JpegOptions Jpeg;

    friend void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.Name; }
};

// The sizes are chosen at the edges: 13 x 7 is no multiple of the 8-pixel JPEG block, and its
// colour rows of 39 bytes need a filling byte in a BMP. The second picture is a single row, and
// the third is progressive.
const LoadCase LoadCases[] = {
    {"Colour420", {.Width = 13, .Height = 7}},
    {"OnePixelHighGrey", {.Width = 5, .Height = 1, .Colour = JpegColour::Grey}},
    {"ProgressiveColour444", {.Width = 40, .Height = 30, .Colour = JpegColour::Colour444, .Progressive = true}},
};

class TJpegImageLoadTest : public testing::TestWithParam<LoadCase>, protected JpegTestBase {};

TEST_P(TJpegImageLoadTest, JpegFileLoadsWholeThroughItsBmpStream)
{
    const std::string path = WriteJpeg("picture.jpg", GetParam().Jpeg);
    TJpegImage image(nullptr);

    image.SetFileName(path);

    EXPECT_TRUE(Shown.Errors().empty());
    EXPECT_EQ(image.FileName(), path);
    ExpectNoFileLeftOpen();
    const TBitmap& bitmap = *image.Picture()->Bitmap();
    // The sizes are asserted first, so a wrong one ends the test before pixels are compared.
    ASSERT_EQ(bitmap.Width(), GetParam().Jpeg.Width);
    ASSERT_EQ(bitmap.Height(), GetParam().Jpeg.Height);
    ExpectPaintedFrom(bitmap, ReferenceDecode(path), Same, Same);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TJpegImageLoadTest, testing::ValuesIn(LoadCases), CaseName());

// The platform's own refusal is never shown: the decoder's message says what is wrong, and the name stays.
const FailureCase FailureCases[] = {
    {"DamagedBmp",
     [](const TempFolder& folder) {
         // Has the two letters of a BMP file but stops after 8 bytes, before the 14 bytes of the
         // file header are complete. The expected message names those letters, 0x42 and 0x4d, as
         // the decoder found them.
         return folder.Write("broken.bmp", {'B', 'M', 0x10, 0x00, 0x00, 0x00, 0x00, 0x00});
     },
     "Not a JPEG file: starts with 0x42 0x4d."},
    {"MissingJpg", [](const TempFolder&) { return std::string("/no/such/folder/missing.jpg"); },
     "JPEG source file /no/such/folder/missing.jpg could not be opened."},
    {"CmykJpg",
     [](const TempFolder& folder) { return folder.Write("cmyk.jpg", MakeJpeg({.Colour = JpegColour::Cmyk})); },
     "BMP output must be grayscale or RGB."},
};

class TJpegImageFailureTest : public testing::TestWithParam<FailureCase>, protected JpegTestBase {};

TEST_P(TJpegImageFailureTest, ShowsTheDecodersErrorAndKeepsTheName)
{
    TJpegImage image(nullptr);

    // The helper makes the file and returns the path it assigned, which the test needs because the
    // cases choose their own names.
    const std::string path = ExpectAssignmentFails(image, *this, GetParam());

    EXPECT_EQ(image.FileName(), path);
}

INSTANTIATE_TEST_SUITE_P(Files, TJpegImageFailureTest, testing::ValuesIn(FailureCases), CaseName());

class TJpegImageTest : public testing::Test, protected JpegTestBase {};

TEST_F(TJpegImageTest, BmpFileLoadsThroughThePlatform)
{
    TBitmap original;
    original.SetSize(4, 3);
    // Red follows the column and green the row, so swapped axes or colours would show. The largest
    // values, 180 and 160, fit in a byte.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            original.ScanLine(y)[x] = PixelFromRGB(std::uint8_t(60 * x), std::uint8_t(80 * y), 7);
    const std::string path = Folder.PathOf("picture.bmp");
    original.SaveToFile(path);
    TJpegImage image(nullptr);

    image.SetFileName(path);

    EXPECT_TRUE(Shown.Errors().empty());
    EXPECT_EQ(image.FileName(), path);
    const TBitmap& loaded = *image.Picture()->Bitmap();
    ASSERT_EQ(loaded.Width(), 4);
    ASSERT_EQ(loaded.Height(), 3);
    // Compares row by row through ScanLine, so nothing is assumed about how rows lie in memory or
    // in what order.
    for (int y = 0; y < 3; ++y)
        EXPECT_TRUE(std::equal(loaded.ScanLine(y), loaded.ScanLine(y) + 4, original.ScanLine(y))) << "row " << y;
}

// The damage is met after the BMP file has been written: the name is emptied and nothing is loaded.
TEST_F(TJpegImageTest, DamageAfterTheLastRowEmptiesTheName)
{
    const std::string path = Folder.Write("damaged.jpg", DamagedAfterLastRow({.Width = 48, .Height = 32}));
    TJpegImage image(nullptr);

    image.SetFileName(path);

    ExpectExtraBytesShown(Shown);
    EXPECT_EQ(image.FileName(), "");
    // The image held nothing before, so an empty picture shows that no part of the damaged file
    // was loaded. qvTJpegImage differs here: it keeps the rows it has painted.
    EXPECT_EQ(image.Picture()->Graphic(), nullptr);
    ExpectNoFileLeftOpen();
}

TEST(JpegImageRegistrationTest, PutsOnlyTJpegImageOnTheExtraPage)
{
    // Fills the palette that is read next, so it has to run first.
    Register();

    const auto& palette = ComponentPalette();
    // Asserted because at throws when the page is missing, which would hide the reason for the
    // failure.
    ASSERT_TRUE(palette.contains("Extra"));
    const std::vector<AnsiString>& extra = palette.at("Extra");
    EXPECT_NE(std::ranges::find(extra, "TJpegImage"), extra.end());
    EXPECT_EQ(std::ranges::find(extra, "qvTJpegImage"), extra.end());
}

}  // namespace
