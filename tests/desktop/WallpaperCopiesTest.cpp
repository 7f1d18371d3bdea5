#include "platform/desktop/WallpaperCopies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/support/MountedFolder.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder))
        names.push_back(file.path().filename());
    std::ranges::sort(names);
    return names;
}

class WallpaperCopies : public testing::Test {
protected:
    WallpaperCopies()
    {
        environment_.Set("XDG_DATA_HOME", folder_.PathOf("data"));
        environment_.Set("XDG_CACHE_HOME", folder_.PathOf("cache"));
        picture_.SetWidth(4);
        picture_.SetHeight(3);
    }

    const TempFolder folder_;
    ScopedEnvironment environment_;
    TBitmap picture_;
};

// Each copy gets a name of its own in the data folder, and clearing the old ones (and the temporaries of
// killed writes) leaves every other file there: the user's, and those of a shape close to a copy's.
TEST_F(WallpaperCopies, ClearingOldCopiesTakesNoFileButThem)
{
    const fs::path old = WriteFreshCopy(picture_);
    const fs::path next = WriteFreshCopy(picture_);
    const std::vector<std::string> others = {"wallpaper-Ab3x9Z.png",
                                             "moje.png",
                                             "wallpaper-0123456789abcdef.jpg",
                                             "wallpaper-0123456789abcdeF.png",
                                             "wallpaper-0123456789abcde.png",
                                             ".wallpaper-copy-Ab3x9Z.png",
                                             ".wallpaper-0123456789abcdef.png.tmp-Ab3x9Z.keep",
                                             ".wallpaper-0123456789abcdef.png.bak"};
    for (const std::string& name : others)
        WriteFileBytes(folder_.PathOf("data/pulvane/" + name), {1});
    WriteFileBytes(folder_.PathOf("data/pulvane/.wallpaper-0123456789abcdef.png.tmp-Ab3x9Z"), {1});
    const fs::path current = WriteFreshCopy(picture_);
    EXPECT_EQ(current.parent_path(), folder_.PathOf("data/pulvane"));
    EXPECT_TRUE(current.filename().string().starts_with("wallpaper-")) << current;
    EXPECT_NE(current, old);
    EXPECT_NE(next, old);
    EXPECT_NE(current, next);

    RemoveCopiesExcept(current);
    std::vector<std::string> expected = others;
    expected.push_back(current.filename());
    std::ranges::sort(expected);
    EXPECT_EQ(NamesIn(folder_.PathOf("data/pulvane")), expected);
}

// The copies older versions kept in the cache folder go once the desktop has taken a copy in the data
// folder; the cache's other files stay.
TEST_F(WallpaperCopies, CopiesLeftInTheCacheByOlderVersionsAreRemoved)
{
    const std::vector<std::string> kept = {"thumbnails", ".wallpaper-copy-1234567.png", ".wallpaper-copy-Ab3x9Z.jpg",
                                           "wallpaper-copy-Ab3x9Z.png"};
    fs::create_directories(folder_.PathOf("cache/pulvane"));
    for (const std::string& name : kept)
        WriteFileBytes(folder_.PathOf("cache/pulvane/" + name), {1});
    for (const char* name : {".wallpaper-copy-Ab3x9Z.png", ".wallpaper-copy-q_W1e2.png"})
        WriteFileBytes(folder_.PathOf("cache/pulvane/") + name, {1});
    RemoveCopiesExcept(WriteFreshCopy(picture_));
    std::vector<std::string> expected = kept;
    std::ranges::sort(expected);
    EXPECT_EQ(NamesIn(folder_.PathOf("cache/pulvane")), expected);
}

// The copy is written whole or not at all: a disk that fills up while it is written is an error that names
// the copy, and leaves nothing behind, not even the temporary.
TEST_F(WallpaperCopies, AFullDiskIsAnErrorAndLeavesNothing)
{
    const MountedFolder small(64 * 1024);
    if (!small.Mounted())
        GTEST_SKIP() << "no right to mount a file system here";
    environment_.Set("XDG_DATA_HOME", small.Path());
    TBitmap large;
    large.SetSize(200, 200);
    try {
        WriteFreshCopy(large);
        ADD_FAILURE() << "a copy larger than the disk was written";
    } catch (const Exception& error) {
        EXPECT_NE(error.Message.find(small.PathOf("pulvane/wallpaper-")), std::string::npos) << error.Message;
    }
    EXPECT_TRUE(NamesIn(small.PathOf("pulvane")).empty());
}

}  // namespace
