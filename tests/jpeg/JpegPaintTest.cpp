/*
 * Checks which source pixels the image control paints, and at what size, when it is given a JPEG.
 * The target size has to be set before SetFileName, since that call decodes and paints at once.
 * The tests then compare the control's bitmap with a separate full decode, using a pair of
 * functions that map painted positions to source positions. Further tests assign a second picture
 * to the same control and ask for sizes at which nothing can be painted.
 */
#include "jpeg/JpegImage.h"

#include "tests/jpeg/JpegTestSupport.h"

namespace {

struct PaintCase {
    const char* Name;
    JpegOptions Jpeg;
    // The cases show that both target sizes must be above zero to count: 80 x -1 and 0 x 60 each
    // paint the picture at its own size.
    double TargetWidth;
    double TargetHeight;
    int PaintedWidth;
    int PaintedHeight;
    // Maps a painted column to the source column it shows. For 500 pixels on 80 the step 6.25 is
    // cut to 6, so the last column painted is 79 * 6 = 474. For 64 pixels on 80 the mapping is x *
    // 64 / 80, which takes column 79 to 63 and repeats some columns.
    SourcePosition SourceX;
    SourcePosition SourceY;

    friend void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.Name; }
};

class JpegPaintTest : public testing::TestWithParam<PaintCase>, protected JpegTestBase {};

// Every row is painted, the first and the last included. A picture at least as large as the paint size is
// sampled at whole steps; a smaller one is spread by nearest neighbour.
const PaintCase PaintCases[] = {
    {"Colour420At80x60TakesEveryTenthPixel",
     {.Width = 800, .Height = 600},
     80,
     60,
     80,
     60,
     [](int x) { return 10 * x; },
     [](int y) { return 10 * y; }},
    {"Colour444At80x60TakesEverySixthPixel",
     {.Width = 500, .Height = 375, .Colour = JpegColour::Colour444},
     80,
     60,
     80,
     60,
     [](int x) { return 6 * x; },
     [](int y) { return 6 * y; }},
    {"ProgressiveAtOwnSize", {.Width = 640, .Height = 480, .Progressive = true}, -1, -1, 640, 480, Same, Same},
    {"SmallerPictureSpreadBothWays",
     {.Width = 64, .Height = 48, .Colour = JpegColour::Grey},
     80,
     60,
     80,
     60,
     [](int x) { return x * 64 / 80; },
     [](int y) { return y * 48 / 60; }},
    {"WidePictureStepsAcrossAndSpreadsDown",
     {.Width = 100, .Height = 40},
     80,
     60,
     80,
     60,
     Same,
     [](int y) { return y * 40 / 60; }},
    {"TinyColourAtOwnSize", {.Width = 3, .Height = 2, .Colour = JpegColour::Colour444}, -1, -1, 3, 2, Same, Same},
    {"OnePixelHighGreyAtOwnSize", {.Width = 5, .Height = 1, .Colour = JpegColour::Grey}, -1, -1, 5, 1, Same, Same},
    {"OnlyWidthRequestedMeansOwnSize", {.Width = 33, .Height = 17}, 80, -1, 33, 17, Same, Same},
    {"ZeroWidthRequestedMeansOwnSize",
     {.Width = 21, .Height = 13, .Colour = JpegColour::Colour444, .Progressive = true},
     0,
     60,
     21,
     13,
     Same,
     Same},
};

TEST_P(JpegPaintTest, PaintsLibjpegsPixelsAtTheSampledPositions)
{
    const PaintCase& paint = GetParam();
    const std::string path = WriteJpeg("picture.jpg", paint.Jpeg);
    qvTJpegImage image(nullptr);
    image.TargetWidth = paint.TargetWidth;
    image.TargetHeight = paint.TargetHeight;

    image.SetFileName(path);

    EXPECT_TRUE(Shown.Errors().empty());
    ExpectNoFileLeftOpen();
    EXPECT_EQ(image.FileName(), path);
    const TBitmap& bitmap = *image.Picture()->Bitmap();
    // The size is asserted before the pixels because ExpectPaintedFrom walks the bitmap's own
    // size: a bitmap too small would pass unnoticed, and one too large would ask for source
    // positions outside the picture.
    ASSERT_EQ(bitmap.Width(), paint.PaintedWidth);
    ASSERT_EQ(bitmap.Height(), paint.PaintedHeight);
    ExpectPaintedFrom(bitmap, ReferenceDecode(path), paint.SourceX, paint.SourceY);
}

INSTANTIATE_TEST_SUITE_P(Pictures, JpegPaintTest, testing::ValuesIn(PaintCases), CaseName());

class JpegRepaintTest : public testing::Test, protected JpegTestBase {};

// Both pictures are painted at 80 x 60, so the bitmap's size cannot tell them apart. The first is
// grey and the second in colour, which makes a pixel left over from the first likely to differ.
// The second is sampled at every other pixel: (79, 59) shows source pixel (158, 118).
TEST_F(JpegRepaintTest, SecondPictureReplacesEveryPixelOfTheFirst)
{
    const std::string first = WriteJpeg("first.jpg", {.Width = 80, .Height = 60, .Colour = JpegColour::Grey});
    const std::string second = WriteJpeg("second.jpg", {.Width = 160, .Height = 120, .Progressive = true});
    qvTJpegImage image(nullptr);
    image.TargetWidth = 80;
    image.TargetHeight = 60;

    image.SetFileName(first);
    image.SetFileName(second);

    EXPECT_TRUE(Shown.Errors().empty());
    ExpectPaintedFrom(
        *image.Picture()->Bitmap(), ReferenceDecode(second), [](int x) { return 2 * x; }, [](int y) { return 2 * y; });
}

struct UnusualSizeCase {
    const char* Name;
    double TargetWidth;
    double TargetHeight;
    std::size_t ErrorsShown;

    friend void PrintTo(const UnusualSizeCase& c, std::ostream* out) { *out << c.Name; }
};

// A size below one pixel paints nothing; one that no bitmap can have is refused by the platform, and the
// refusal is shown like any other error.
const UnusualSizeCase UnusualSizeCases[] = {
    {"BelowOnePixel", 0.5, 60, 0},
    {"BeyondAnyBitmap", 1e300, 60, 1},
};

class JpegUnusualSizeTest : public testing::TestWithParam<UnusualSizeCase>, protected JpegTestBase {};

// A width of 0.5 is above zero, so unlike the width of 0 among the paint cases it does not mean
// the picture's own size. 1e300 fits no integer type, so it has to be caught before any plain
// conversion to int, whose result would be undefined.
TEST_P(JpegUnusualSizeTest, PaintsNothing)
{
    const std::string path = WriteJpeg("picture.jpg", {.Width = 40, .Height = 30});
    qvTJpegImage image(nullptr);
    image.TargetWidth = GetParam().TargetWidth;
    image.TargetHeight = GetParam().TargetHeight;

    image.SetFileName(path);

    EXPECT_EQ(Shown.Errors().size(), GetParam().ErrorsShown);
    // The control still has a bitmap to ask, but one without pixels.
    EXPECT_TRUE(image.Picture()->Bitmap()->Empty());
    ExpectNoFileLeftOpen();
}

INSTANTIATE_TEST_SUITE_P(Sizes, JpegUnusualSizeTest, testing::ValuesIn(UnusualSizeCases), CaseName());

}  // namespace
