#include "platform/win/wallpaper/WallpaperCopies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A new copy is hidden and marked as the program's, and clearing the old ones leaves every other file of
// the cache folder: the user's, and the program's own that are not copies.
TEST(WallpaperCopies, ClearingOldCopiesTakesNoFileButThem)
{
    const TempFolder cache;
    ScopedEnvironment environment;
    environment.Set("XDG_CACHE_HOME", cache.Path());
    TBitmap picture;
    picture.SetWidth(4);
    picture.SetHeight(3);
    const fs::path old = WriteFreshCopy(picture);
    const std::vector<std::string> others = {"wallpaper-Ab3x9Z.png", "moje.png", ".wallpaper-copy-1234567.png",
                                             ".wallpaper-copy-Ab3x9Z.jpg", "wallpaper-copy-Ab3x9Z.png"};
    for (const std::string& name : others)
        WriteFileBytes(cache.PathOf("pulvane/" + name), {1});
    const fs::path current = WriteFreshCopy(picture);
    EXPECT_TRUE(current.filename().string().starts_with(".wallpaper-copy-")) << current;
    EXPECT_NE(current, old);

    RemoveCopiesExcept(current);
    std::vector<std::string> left;
    for (const auto& file : fs::directory_iterator(cache.PathOf("pulvane")))
        left.push_back(file.path().filename());
    std::vector<std::string> expected = others;
    expected.push_back(current.filename());
    std::ranges::sort(left);
    std::ranges::sort(expected);
    EXPECT_EQ(left, expected);
}

}  // namespace
