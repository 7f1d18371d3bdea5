// Several monitors: the primary's wallpaper is "tapeta.bmp" at its size with the overlay in its work area, and
// every other monitor's is its own copy, at its own size, from a picture of its own shape.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "compose/MonitorPictures.h"
#include "compose/Wallpaper.h"
#include "platform/desktop/WallpaperCopies.h"
#include "platform/pictures/PictureFormat.h"
#include "tests/CaseName.h"
#include "tests/support/InTempFolder.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

struct ShapeCase {
    const char* Name;
    MonitorShape Monitor;
    std::vector<AnsiString> Pool;
    std::vector<AnsiString> Taken;

    friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.Name; }
};

// Two landscape pictures, a square one and a portrait one, measured; "broken.jpg" is in the folder but was not.
const std::vector<PictureShape> Folder = {
    {"wide1.jpg", 1600, 900}, {"wide2.jpg", 1200, 800}, {"square.jpg", 500, 500}, {"tall.jpg", 600, 1000}};
const std::vector<AnsiString> AllButWide1 = {"wide2.jpg", "square.jpg", "tall.jpg", "broken.jpg"};

const ShapeCase ShapeCases[] = {
    {"PortraitMonitorTakesThePortraitPicture", {1080, 1920}, AllButWide1, {"tall.jpg"}},
    {"LandscapeMonitorTakesEveryLandscapePicture",
     {2560, 1440},
     {"wide1.jpg", "tall.jpg", "wide2.jpg"},
     {"wide1.jpg", "wide2.jpg"}},
    {"SquareMonitorTakesTheSquarePicture", {1024, 1024}, AllButWide1, {"square.jpg"}},
    // With the landscape pictures gone from the pool, the square one is the nearest shape, then the portrait one.
    {"LandscapeMonitorTakesTheNearestShapeLeft", {1920, 1080}, {"tall.jpg", "square.jpg"}, {"square.jpg"}},
    {"PortraitMonitorTakesTheNearestShapeLeft", {1080, 1920}, {"wide1.jpg", "square.jpg"}, {"square.jpg"}},
    {"TheFarthestShapeWhereNoOtherIsLeft", {1920, 1080}, {"tall.jpg", "broken.jpg"}, {"tall.jpg"}},
    {"APictureThatWasNotMeasuredIsNeverTaken", {1920, 1080}, {"broken.jpg"}, {}},
};

class ShapeRulesOfMonitors : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeRulesOfMonitors, TakeOfThePoolThePicturesOfTheNearestShape)
{
    const ShapeCase& c = GetParam();
    EXPECT_EQ(ShapeRules(Folder, {c.Monitor}).at(0)(c.Pool), c.Taken);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapeRulesOfMonitors, testing::ValuesIn(ShapeCases), CaseName());

TEST(ShapeRulesOfMonitors, EachMonitorHasTheRuleOfItsOwnShape)
{
    const std::vector<ShapeRule> rules = ShapeRules(Folder, {{1080, 1920}, {1920, 1080}, {800, 800}});
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0](AllButWide1), std::vector<AnsiString>{"tall.jpg"});
    EXPECT_EQ(rules[1](AllButWide1), std::vector<AnsiString>{"wide2.jpg"});
    EXPECT_EQ(rules[2](AllButWide1), std::vector<AnsiString>{"square.jpg"});
    EXPECT_TRUE(ShapeRules(Folder, {}).empty());
}

// A primary of 64 x 40 with a panel of 8 pixels at its bottom, and a portrait monitor of 30 x 50 beside it; two
// landscape pictures and a portrait one, the pictures' shapes read from their files.
class ComposingOnMonitors : public InTempFolder {
protected:
    ComposingOnMonitors()
    {
        environment_.Set("XDG_DATA_HOME", folder_.PathOf("data"));
        WriteFileBytes(folder_.PathOf("wide.jpg"), MakeJpeg({.Width = 160, .Height = 90}));
        WriteFileBytes(folder_.PathOf("wide2.jpg"), MakeJpeg({.Width = 120, .Height = 80}));
        WriteFileBytes(folder_.PathOf("tall.jpg"), MakeJpeg({.Width = 60, .Height = 100}));
    }

    // A composition's file is written while the test goes on, and must be in place before its folder goes.
    void TearDown() override { EXPECT_NO_THROW(FinishSavingWallpaper()); }

    static std::vector<TPixel> Pixels(const TBitmap& bitmap)
    {
        std::vector<TPixel> pixels;
        for (int y = 0; y < bitmap.Height(); ++y)
            pixels.insert(pixels.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.Width());
        return pixels;
    }

    // The monitor's copy read back at its own size.
    static std::vector<TPixel> CopyPixels(const std::string& file, int& width, int& height)
    {
        TBitmap copy;
        const PaintResult painted = PaintPicture(
            file, copy,
            [&](int width, int height) {
                copy.SetSize(width, height);
                return FittedSampling(width, height, width, height);
            },
            clBlack);
        EXPECT_TRUE(painted.Painted) << file;
        width = copy.Width();
        height = copy.Height();
        return Pixels(copy);
    }

    AnsiString Compose(bool keepShown)
    {
        return ComposeWallpaperOn(monitors_, "wide.jpg", true,
                                  [&](TBitmap& wallpaper, const TRect& workArea) {
                                      overlaidSize_ = {wallpaper.Width(), wallpaper.Height()};
                                      overlaidArea_ = workArea;
                                  },
                                  {{"tall.jpg"}, keepShown});
    }

    ScopedEnvironment environment_;
    const std::vector<Monitor> monitors_ = {{"LEFT", {0, 0, 64, 40}, true, {0, 0, 64, 32}},
                                            {"RIGHT-1", {64, 0, 30, 50}, false, {0, 0, 30, 50}}};
    std::pair<int, int> overlaidSize_;
    TRect overlaidArea_;
};

TEST_F(ComposingOnMonitors, ThePrimaryGetsTapetaWithTheOverlayInItsWorkAreaAndTheOtherItsOwnCopy)
{
    ASSERT_EQ(Compose(false), "tapeta.bmp");
    FinishSavingWallpaper();
    TBitmap saved;
    saved.LoadFromFile("tapeta.bmp");
    EXPECT_EQ(std::pair(saved.Width(), saved.Height()), std::pair(64, 40)) << "the primary's size";
    EXPECT_EQ(overlaidSize_, std::pair(64, 40));
    EXPECT_EQ(overlaidArea_, Rect(0, 0, 64, 32)) << "the overlay is told the primary's work area";

    const std::optional<std::string> copy = LatestMonitorCopy("RIGHT-1");
    ASSERT_TRUE(copy) << "the other monitor's copy is written";
    EXPECT_TRUE(std::filesystem::path(*copy).filename().string().starts_with("wallpaper-RIGHT-1-")) << *copy;
    TBitmap expected;
    expected.SetSize(30, 50);
    ASSERT_TRUE(DrawPictureFile(&expected, "tall.jpg", true));
    int width = 0;
    int height = 0;
    const std::vector<TPixel> shown = CopyPixels(*copy, width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(30, 50)) << "the monitor's own size";
    EXPECT_EQ(shown, Pixels(expected)) << "the portrait picture, without the overlay";
}

TEST_F(ComposingOnMonitors, KeepingTheOthersWritesNoNewCopyWhereOneIsThere)
{
    Compose(true);
    const std::optional<std::string> first = LatestMonitorCopy("RIGHT-1");
    ASSERT_TRUE(first) << "a monitor without a copy gets one even when the others are kept";
    Compose(true);
    EXPECT_EQ(LatestMonitorCopy("RIGHT-1"), first) << "kept as it was";
    Compose(false);
    EXPECT_NE(LatestMonitorCopy("RIGHT-1"), first) << "a change that does not keep them makes a new one";
}

TEST_F(ComposingOnMonitors, AMonitorWithoutAPictureOrOneMonitorAloneWritesNoCopy)
{
    ComposeWallpaperOn(monitors_, "wide.jpg", true, [](TBitmap&, const TRect&) {}, {{}, false});
    ComposeWallpaperOn({monitors_.front()}, "wide.jpg", true, [](TBitmap&, const TRect&) {}, {{"tall.jpg"}, false});
    FinishSavingWallpaper();
    EXPECT_TRUE(std::filesystem::exists("tapeta.bmp"));
    EXPECT_FALSE(std::filesystem::exists(folder_.PathOf("data/pulvane")));
}

// Upright: a landscape picture that its EXIF orientation turns on its side is a portrait one.
TEST_F(ComposingOnMonitors, PicturesAreMeasuredUprightAndOnesThatTellNoSizeAreLeftOut)
{
    WriteFileBytes(folder_.PathOf("turned.jpg"), WithApp1(MakeJpeg({.Width = 160, .Height = 90}), ExifBlock(6)));
    WriteFileBytes(folder_.PathOf("broken.jpg"), {'n', 'o'});
    const std::vector<PictureShape> shapes =
        MeasurePictures({"wide.jpg", "broken.jpg", "turned.jpg", "gone.jpg", "tall.jpg"});
    ASSERT_EQ(shapes.size(), 3u);
    const auto sizes = [](const PictureShape& shape) { return std::tuple(shape.File, shape.Width, shape.Height); };
    EXPECT_EQ(sizes(shapes[0]), std::tuple("wide.jpg", 160, 90));
    EXPECT_EQ(sizes(shapes[1]), std::tuple("turned.jpg", 90, 160));
    EXPECT_EQ(sizes(shapes[2]), std::tuple("tall.jpg", 60, 100));
}

}  // namespace
