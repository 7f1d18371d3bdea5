/*
 * Sets the process's current folder and reads it back, using folders made inside a temporary one.
 * A folder that was set must read back as its canonical path and be where bare file names land. A
 * refused folder must change nothing, and a removed one makes the reading throw.
 */
#include "platform/win/CurrentDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/InTempFolder.h"

namespace {

using CurrentFolder = InTempFolder;

TEST_F(CurrentFolder, BareNamesResolveInTheFolderThatWasSet)
{
    std::filesystem::create_directory(folder_.PathOf("pictures"));
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.PathOf("pictures")));
    // Compared in canonical form, because the system reports the current folder with symbolic
    // links resolved.
    EXPECT_EQ(GetCurrentDirectory(), std::filesystem::canonical(folder_.PathOf("pictures")).string());
    std::ofstream("tapeta.bmp") << "x";
    EXPECT_TRUE(std::filesystem::exists(folder_.PathOf("pictures/tapeta.bmp")));
}

TEST_F(CurrentFolder, TheRootFolderKeepsItsSlash)
{
    ASSERT_TRUE(SetCurrentDirectoryA("/"));
    EXPECT_EQ(GetCurrentDirectory(), "/");
}

TEST_F(CurrentFolder, AFolderThatCannotBeEnteredLeavesTheCurrentOne)
{
    folder_.Write("file", {});
    const AnsiString before = GetCurrentDirectory();
    // Three kinds of refusal: a name that does not exist, a plain file, and an empty name.
    for (const AnsiString& folder : {folder_.PathOf("missing"), folder_.PathOf("file"), AnsiString()}) {
        EXPECT_FALSE(SetCurrentDirectoryA(folder)) << folder;
        EXPECT_EQ(GetCurrentDirectory(), before) << folder;
    }
}

TEST_F(CurrentFolder, ARemovedCurrentFolderCannotBeTold)
{
    std::filesystem::create_directory(folder_.PathOf("gone"));
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.PathOf("gone")));
    std::filesystem::remove(folder_.PathOf("gone"));
    EXPECT_THROW(GetCurrentDirectory(), Exception);
}

}  // namespace
