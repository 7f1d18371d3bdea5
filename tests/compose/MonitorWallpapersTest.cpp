// Several monitors: the primary's wallpaper is "tapeta.bmp" at its size with the overlay in its work area, and
// every other monitor's is its own copy, at its own size, from a picture of its own shape.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "compose/MonitorPictures.h"
#include "compose/Wallpaper.h"
#include "platform/desktop/WallpaperCopies.h"
#include "platform/pictures/PictureFormat.h"
#include "tests/CaseName.h"
#include "tests/support/InTempFolder.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

struct PickCase {
    const char* Name;
    std::vector<MonitorShape> Monitors;
    std::vector<AnsiString> Allowed;  // what each monitor may get, whatever the random numbers

    friend void PrintTo(const PickCase& c, std::ostream* out) { *out << c.Name; }
};

// Two landscape pictures, a square one and a portrait one; the primary shows "wide1".
const std::vector<PictureShape> Folder = {
    {"wide1.jpg", 1600, 900}, {"wide2.jpg", 1200, 800}, {"square.jpg", 500, 500}, {"tall.jpg", 600, 1000}};

const PickCase PickCases[] = {
    {"PortraitMonitorGetsThePortraitPicture", {{1080, 1920}}, {"tall.jpg"}},
    {"LandscapeMonitorGetsTheOtherLandscapePicture", {{2560, 1440}}, {"wide2.jpg"}},
    {"SquareMonitorGetsTheSquarePicture", {{1024, 1024}}, {"square.jpg"}},
    // With the landscape pictures taken, the square one is the nearest shape, then the portrait one.
    {"ThirdLandscapeMonitorGetsTheNearestShape", {{1920, 1080}, {1920, 1080}}, {"wide2.jpg", "square.jpg"}},
    {"TwoPortraitMonitorsTakeTheNearestWhenThePortraitIsGone",
     {{1080, 1920}, {1080, 1920}},
     {"tall.jpg", "square.jpg"}},
};

class PickingMonitorPictures : public testing::TestWithParam<PickCase> {};

TEST_P(PickingMonitorPictures, GiveEachMonitorAnUnshownPictureOfTheNearestShape)
{
    const PickCase& c = GetParam();
    for (const std::size_t choice : {std::size_t{0}, std::size_t{1}, std::size_t{5}}) {
        const std::vector<AnsiString> picks =
            PickMonitorPictures(Folder, c.Monitors, "wide1.jpg", [&](std::size_t count) { return choice % count; });
        EXPECT_EQ(picks, c.Allowed) << "random choice " << choice;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PickingMonitorPictures, testing::ValuesIn(PickCases), CaseName());

TEST(PickingMonitorPictures, AmongPicturesOfTheSameShapeAnyMayBePicked)
{
    const std::vector<PictureShape> wide = {{"a.jpg", 40, 30}, {"b.jpg", 40, 30}, {"c.jpg", 40, 30}};
    std::set<AnsiString> picked;
    for (std::size_t choice = 0; choice < 3; ++choice)
        picked.insert(
            PickMonitorPictures(wide, {{16, 9}}, "a.jpg", [&](std::size_t count) { return choice % count; }).front());
    EXPECT_EQ(picked, (std::set<AnsiString>{"b.jpg", "c.jpg"})) << "never the primary's, either of the others";
}

TEST(PickingMonitorPictures, OnePictureShowsOnEveryMonitorAndNoneGivesNone)
{
    const auto first = [](std::size_t) { return std::size_t{0}; };
    EXPECT_EQ(PickMonitorPictures({{"only.jpg", 40, 30}}, {{9, 16}, {16, 9}}, "only.jpg", first),
              (std::vector<AnsiString>{"only.jpg", "only.jpg"}));
    EXPECT_TRUE(PickMonitorPictures({}, {{9, 16}}, "only.jpg", first).empty());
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
                                  {{"wide.jpg", "wide2.jpg", "tall.jpg"}, keepShown});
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

TEST_F(ComposingOnMonitors, OneMonitorWritesNoCopy)
{
    ComposeWallpaperOn({monitors_.front()}, "wide.jpg", true, [](TBitmap&, const TRect&) {}, {{"tall.jpg"}, false});
    EXPECT_FALSE(std::filesystem::exists(folder_.PathOf("data/pulvane")));
}

}  // namespace
