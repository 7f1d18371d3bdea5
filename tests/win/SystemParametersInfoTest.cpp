/*
 * Makes the wallpaper call with a shell script in place of the desktop's tool, and tells from the
 * file the script writes whether the call got that far.
 */
#include "platform/win/SystemParametersInfo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/support/ProgramsOnPath.h"

namespace {

using WallpaperCall = ProgramsOnPath;

// Only the wallpaper's action reaches the desktop: LXDE here, whose tool (a stand-in) takes any picture.
TEST_F(WallpaperCall, OnlyTheDesktopWallpaperActionIsPassedOn)
{
    AddProgram("pcmanfm", "echo \"$@\" >> calls\n");
    for (const char* folder : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment_.Set(folder, folder_.PathOf(folder));
    environment_.Set("XDG_CURRENT_DESKTOP", "LXDE");
    TBitmap picture;
    picture.SetSize(4, 3);
    picture.SaveToFile("tapeta.bmp");

    // The neighbouring action number must be refused without running the tool. This check comes
    // first, since the accepted call leaves the file calls behind.
    EXPECT_FALSE(SystemParametersInfoA(SPI_SETDESKWALLPAPER + 1, 0, "tapeta.bmp", SPIF_UPDATEINIFILE));
    EXPECT_FALSE(std::filesystem::exists("calls"));
    EXPECT_TRUE(SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, "tapeta.bmp", SPIF_UPDATEINIFILE));
    EXPECT_TRUE(std::filesystem::exists("calls"));
}

}  // namespace
