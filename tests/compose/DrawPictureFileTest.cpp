// The wallpaper is painted straight from the decoder's rows, through row and column tables, and saved many
// rows at a time; the saved wallpaper must be the one that the plain path gives: libjpeg's full decode of the
// picture, drawn by DrawPicture.
#include "compose/Wallpaper.h"

#include <gtest/gtest.h>

#include "platform/vcl/graphics/Canvas.h"
#include "tests/CaseName.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempFolder.h"

namespace {

struct FileCase {
    const char* Name;
    JpegOptions Jpeg;
    bool Scale;

    friend void PrintTo(const FileCase& c, std::ostream* out) { *out << c.Name; }
};

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;

// Larger pictures pass over rows (stretched) or lose rows and columns on every side (centred); smaller ones
// repeat rows (stretched) or stand in the desktop colour (centred).
const FileCase FileCases[] = {
    {"Large420Stretched", {.Width = 1200, .Height = 900}, true},
    {"Large444Stretched", {.Width = 1200, .Height = 900, .Colour = JpegColour::Colour444}, true},
    {"Large422Stretched", {.Width = 1200, .Height = 900, .Colour = JpegColour::Colour422}, true},
    {"LargeProgressiveStretched", {.Width = 1200, .Height = 900, .Progressive = true}, true},
    {"LargeGreyStretched", {.Width = 1200, .Height = 900, .Colour = JpegColour::Grey}, true},
    {"Small420Stretched", {.Width = 50, .Height = 30}, true},
    {"Large420Centred", {.Width = 1200, .Height = 900}, false},
    {"LargeProgressiveGreyCentred",
     {.Width = 901, .Height = 677, .Colour = JpegColour::Grey, .Progressive = true},
     false},
    {"Small444Centred", {.Width = 101, .Height = 77, .Colour = JpegColour::Colour444}, false},
    {"WideAndShort420Centred", {.Width = 1000, .Height = 40}, false},
};

class DrawPictureFileTest : public testing::TestWithParam<FileCase> {
protected:
    // The wallpaper as the composer makes and saves it, read back from its file.
    std::unique_ptr<TBitmap> SavedWallpaper(const std::string& picture, bool scale) const
    {
        TBitmap wallpaper;
        wallpaper.SetSize(ScreenWidth, ScreenHeight);
        DrawPictureFile(&wallpaper, picture, scale);
        wallpaper.SaveToFile(folder_.PathOf("tapeta.bmp"));
        auto saved = std::make_unique<TBitmap>();
        saved->LoadFromFile(folder_.PathOf("tapeta.bmp"));
        return saved;
    }

    TempFolder folder_;
    const ShownMessages shown_;
};

TEST_P(DrawPictureFileTest, SavesWhatTheFullDecodeDrawnGives)
{
    const std::string picture = folder_.Write("obraz.jpg", MakeJpeg(GetParam().Jpeg));
    TBitmap expected;
    expected.SetSize(ScreenWidth, ScreenHeight);
    DrawPicture(&expected, ReferenceBitmap(picture).get(), GetParam().Scale);

    EXPECT_TRUE(SamePixels(expected, *SavedWallpaper(picture, GetParam().Scale)));
    EXPECT_TRUE(shown_.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, DrawPictureFileTest, testing::ValuesIn(FileCases), CaseName());

TEST_F(DrawPictureFileTest, APictureCutShortLeavesOnlyTheDesktopColour)
{
    std::vector<std::uint8_t> bytes = MakeJpeg({.Width = 1200, .Height = 900});
    bytes.resize(bytes.size() * 3 / 4);
    const std::string picture = folder_.Write("obraz.jpg", bytes);
    TBitmap expected;
    expected.SetSize(ScreenWidth, ScreenHeight);
    expected.Canvas()->Brush = {clBackground, bsSolid};
    expected.Canvas()->FillRect(Rect(0, 0, ScreenWidth, ScreenHeight));

    EXPECT_TRUE(SamePixels(expected, *SavedWallpaper(picture, true)));
    EXPECT_EQ(shown_.Errors(), std::vector<std::string>{"Premature end of JPEG file."});
}

}  // namespace
