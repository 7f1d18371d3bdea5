/*
 * Draws two calendars onto one decoded JPEG, saves the result as a bitmap and reads it back. The
 * drawing goes straight into the image's own bitmap, so a clean load and the expected size are
 * asserted first. Equal rows show that the file holds what was drawn, and the two white bands show
 * that both calendars are in it.
 */
#include <gtest/gtest.h>

#include "jpeg/JpegImage.h"
#include "platform/vcl/graphics/Picture.h"
#include "tests/calendar/CalendarFixture.h"
#include "tests/support/ShownMessages.h"

namespace {

// Leaves a picture for a person to look at in the build folder: both sizes, with the name days, over one of
// the sample pictures.
TEST(DrawCalendarPictureTest, WritesTheCalendarOverASamplePicture)
{
    const ShownMessages shown;
    qvTJpegImage image(nullptr);
    image.TargetWidth = 1024;
    image.TargetHeight = 768;
    image.SetFileName(SAMPLES_FOLDER "/mountain-lake.jpg");
    ASSERT_EQ(shown.Errors(), std::vector<std::string>{});
    TBitmap& wallpaper = *image.Picture()->Bitmap();
    ASSERT_EQ(wallpaper.Width(), 1024);
    ASSERT_EQ(wallpaper.Height(), 768);

    const Day today{2004, 9, 17};
    DrawCalendarAt(today, {.NameDays = true, .Place = CalendarPlace::TopLeft, .Size = CalendarSize::Small}, wallpaper);
    DrawCalendarAt(today, {.NameDays = true, .Place = CalendarPlace::BottomRight, .Size = CalendarSize::Big},
                   wallpaper);
    const char* fileName = "calendar-over-mountain-lake.bmp";
    wallpaper.SaveToFile(fileName);

    TBitmap saved;
    saved.LoadFromFile(fileName);
    ASSERT_EQ(saved.Width(), 1024);
    ASSERT_EQ(saved.Height(), 768);
    for (int y = 0; y < 768; ++y)
        ASSERT_TRUE(std::equal(saved.ScanLine(y), saved.ScanLine(y) + 1024, wallpaper.ScanLine(y))) << "row " << y;
    // The small band is 7 * 44 = 308 wide from the left edge; the big one, 7 * 68 = 476 wide,
    // begins at 1024 - 476 = 548.
    EXPECT_TRUE(WhiteAcross(saved, 33, 0, 308)) << "the small weekday band";
    EXPECT_TRUE(WhiteAcross(saved, 369, 548, 1024)) << "the big weekday band";
}

}  // namespace
