// The change hands the desktop the wallpaper it composed, not tapeta.bmp read back; a file it did not compose
// is read. The desktop is told of the wallpaper once its file is in place, and not at all where it cannot be
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compose/Wallpaper.h"
#include "platform/pictures/PictureFormat.h"
#include "platform/vcl/graphics/Canvas.h"
#include "tests/support/InTempFolder.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/MountedFolder.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ShellTool.h"

namespace {

namespace fs = std::filesystem;

// One monitor of 64 x 40 on LXQt, whose stand-in tool takes any picture or, told to, refuses it.
class HandingOver : public InTempFolder {
protected:
    HandingOver()
    {
        fs::create_directory(folder_.PathOf("tools"));
        environment_.Set("PATH", folder_.PathOf("tools"));
        environment_.Set("XDG_CURRENT_DESKTOP", "LXQt");
        environment_.Set("XDG_DATA_HOME", folder_.PathOf("data"));
        DesktopExitsWith(0);
        WriteFileBytes(folder_.PathOf("wide.jpg"), MakeJpeg({.Width = 160, .Height = 90}));
    }

    // A composition's file is written while the test goes on, and must be in place before its folder goes.
    void TearDown() override { EXPECT_NO_THROW(FinishSavingWallpaper()); }

    void DesktopExitsWith(int status) const
    {
        WriteShellTool(folder_.PathOf("tools/pcmanfm-qt"),
                       status == 0 ? "exit 0\n" : "echo 'no desktop here' >&2; exit " + std::to_string(status) + "\n");
    }

    // The desktop's stand-in keeps what "tapeta.bmp" of the current folder holds when it is told, as "told.bmp".
    void DesktopKeepsTheFile() const
    {
        WriteShellTool(folder_.PathOf("tools/pcmanfm-qt"), "exec /bin/cp \"$PWD/tapeta.bmp\" " + Told() + "\n");
    }

    std::string Told() const { return folder_.PathOf("told.bmp"); }

    // The calendar's stand-in: a block that only the composition has.
    static void Overlay(TBitmap& wallpaper, const TRect&)
    {
        wallpaper.Canvas()->Brush = {clRed, bsSolid};
        wallpaper.Canvas()->FillRect(Rect(3, 5, 20, 17));
    }

    AnsiString Compose() const { return ComposeWallpaperOn({monitor_}, "wide.jpg", true, Overlay, {}); }

    static std::vector<TPixel> FilePixels(const std::string& file)
    {
        TBitmap read;
        read.LoadFromFile(file);
        return Pixels(read);
    }

    static std::vector<TPixel> Pixels(const TBitmap& bitmap)
    {
        std::vector<TPixel> pixels;
        for (int y = 0; y < bitmap.Height(); ++y)
            pixels.insert(pixels.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.Width());
        return pixels;
    }

    // The pixels of the one copy the desktop was handed; none where there is not exactly one.
    std::vector<TPixel> HandedPixels() const
    {
        std::vector<fs::path> copies;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(folder_.PathOf("data/pulvane"), missing))
            copies.push_back(entry.path());
        if (copies.size() != 1)
            return {};
        TBitmap copy;
        const SamplingPlan ownSize = [&](int width, int height) {
            copy.SetSize(width, height);
            return FittedSampling(width, height, width, height);
        };
        return PaintPicture(copies.front().string(), copy, ownSize, clBlack).Painted ? Pixels(copy)
                                                                                     : std::vector<TPixel>{};
    }

    std::vector<TPixel> Composed() const
    {
        TBitmap wallpaper;
        wallpaper.SetSize(64, 40);
        EXPECT_TRUE(DrawPictureFile(&wallpaper, "wide.jpg", true));
        Overlay(wallpaper, Rect(0, 0, 64, 40));
        return Pixels(wallpaper);
    }

    // Another wallpaper of the monitor's size saved as `file`, of one colour.
    static std::vector<TPixel> SaveOther(const std::string& file)
    {
        TBitmap other;
        other.SetSize(64, 40);
        other.Canvas()->Brush = {clBlue, bsSolid};
        other.Canvas()->FillRect(Rect(0, 0, 64, 40));
        other.SaveToFile(file);
        return Pixels(other);
    }

    ScopedEnvironment environment_;
    const Monitor monitor_{"ONE", {0, 0, 64, 40}, true, {0, 0, 64, 40}};
};

TEST_F(HandingOver, TheDesktopGetsTheComposedWallpaperWithoutReadingTheFile)
{
    ASSERT_EQ(Compose(), "tapeta.bmp");
    // Were the file read back, there would be nothing to hand over.
    FinishSavingWallpaper();
    fs::remove("tapeta.bmp");
    EXPECT_TRUE(ApplyWallpaper("tapeta.bmp"));
    EXPECT_EQ(HandedPixels(), Composed());
}

TEST_F(HandingOver, TheFileWrittenWhileHandingOverHoldsTheWholeCompositionWhenTheDesktopIsTold)
{
    DesktopKeepsTheFile();
    Compose();
    EXPECT_TRUE(ApplyWallpaper("tapeta.bmp"));
    ASSERT_TRUE(fs::exists(Told())) << "the desktop was told";
    EXPECT_EQ(FilePixels(Told()), Composed()) << "what the file held when the desktop was told";
    EXPECT_EQ(FilePixels("tapeta.bmp"), Composed());
}

TEST_F(HandingOver, AWallpaperThatCannotBeWrittenIsNotHandedOverAndItsErrorIsRaised)
{
    MountedFolder disk(64 << 10);
    if (!disk.Mounted())
        GTEST_SKIP() << "no right to mount a file system here";
    fs::copy_file("wide.jpg", disk.PathOf("wide.jpg"));
    WriteFileBytes(disk.PathOf("tapeta.bmp"), {'o', 'l', 'd'});
    disk.Fill();
    DesktopKeepsTheFile();
    fs::current_path(disk.Path());

    Compose();
    try {
        ApplyWallpaper("tapeta.bmp");
        ADD_FAILURE() << "the wallpaper was handed over";
    } catch (const Exception& error) {
        EXPECT_NE(error.Message.find("No space left on device"), std::string::npos) << error.Message;
    }
    EXPECT_FALSE(fs::exists(Told())) << "the desktop was told";
    EXPECT_EQ(ReadFileBytes(disk.PathOf("tapeta.bmp")), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_TRUE(fs::is_empty(folder_.PathOf("data/pulvane"))) << "the desktop's fresh copy went again";
    fs::current_path(folder_.Path());
}

TEST_F(HandingOver, AFileThatWasNotJustComposedIsRead)
{
    const struct {
        const char* What;
        bool ComposedFirst;
        std::string File;
    } cases[] = {
        {"nothing composed", false, "tapeta.bmp"},
        {"another file than the one composed", true, "other.bmp"},
    };
    for (const auto& test : cases) {
        if (test.ComposedFirst)
            Compose();
        const std::vector<TPixel> saved = SaveOther(test.File);
        EXPECT_TRUE(ApplyWallpaper(test.File)) << test.What;
        EXPECT_EQ(HandedPixels(), saved) << test.What;
    }
}

TEST_F(HandingOver, TheCompositionIsHandedOnceAndTheFileReadAfterwards)
{
    Compose();
    EXPECT_TRUE(ApplyWallpaper("tapeta.bmp"));
    const std::vector<TPixel> saved = SaveOther("tapeta.bmp");
    EXPECT_TRUE(ApplyWallpaper("tapeta.bmp"));
    EXPECT_EQ(HandedPixels(), saved);
}

TEST_F(HandingOver, ARefusalIsReturned)
{
    Compose();
    DesktopExitsWith(1);
    EXPECT_FALSE(ApplyWallpaper("tapeta.bmp"));
}

}  // namespace
