/*
 * Holds decoded pictures and drawn wallpapers against a reference bitmap, and checks what a broken
 * file leaves behind. Each check creates its ShownMessages before any decoding and reads it last.
 * Pixels may differ by `levels`, since two decoders can round differently.
 */
#include "tests/compose/DecodedAsReference.h"

#include "compose/Wallpaper.h"
#include "jpeg/JpegImage.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/ShownMessages.h"

void ExpectThumbnailAndOwnSize(const std::string& file, const TBitmap& reference, int levels)
{
    const ShownMessages shown;
    const DecodedPicture thumbnail = DecodePicture(file, 80, 60);
    // A failed assertion returns from this function only, before the null bitmap is dereferenced;
    // the calling test goes on.
    ASSERT_TRUE(thumbnail.Bitmap) << (thumbnail.Errors.empty() ? "" : thumbnail.Errors[0].Message);
    EXPECT_TRUE(PixelsWithin(*ReferenceFitted(reference, 80, 60), *thumbnail.Bitmap, levels));
    const DecodedPicture own = DecodePicture(file, -1, -1);
    ASSERT_TRUE(own.Bitmap);
    EXPECT_TRUE(PixelsWithin(reference, *own.Bitmap, levels));
    EXPECT_TRUE(shown.Errors().empty());
}

void ExpectBothWallpapers(const std::string& file, TBitmap& reference, int screenWidth, int screenHeight, int levels)
{
    const ShownMessages shown;
    for (const bool scale : {true, false}) {
        TBitmap expected;
        expected.SetSize(screenWidth, screenHeight);
        // The reference goes through the in-memory path, so DrawPictureFile must agree with
        // DrawPicture in both modes.
        DrawPicture(&expected, &reference, scale);
        TBitmap wallpaper;
        wallpaper.SetSize(screenWidth, screenHeight);
        EXPECT_TRUE(DrawPictureFile(&wallpaper, file, scale));
        EXPECT_TRUE(PixelsWithin(expected, wallpaper, levels)) << (scale ? "stretched" : "centred");
    }
    EXPECT_TRUE(shown.Errors().empty());
}

void ExpectReportedOnce(const std::string& file, const std::string& name, const std::string& message)
{
    const ShownMessages shown;
    TBitmap wallpaper;
    wallpaper.SetSize(160, 90);
    EXPECT_FALSE(DrawPictureFile(&wallpaper, file, true));
    // The middle pixel of 160 x 90, which a stretched picture would cover.
    EXPECT_EQ(wallpaper.ScanLine(45)[80], ColorToPixel(clBackground));
    const auto boxes = shown.All();
    // Must stop here on an empty list, as boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].Title.find(name), std::string::npos) << boxes[0].Title;
    EXPECT_NE(boxes[0].Text.find(message), std::string::npos) << boxes[0].Text;
}
