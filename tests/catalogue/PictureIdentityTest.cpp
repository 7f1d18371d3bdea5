// A picture's identity is the file's own, field by field, as stat gives it.
#include "catalogue/PictureIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace {

TEST(PictureIdentity, EveryFieldIsTheFilesOwn)
{
    const TempFolder folder;
    const std::string file = folder.Write("obraz.jpg", std::vector<std::uint8_t>(1234, 7));
    // Modified long before it changed, at other seconds and nanoseconds, so that no field can stand for another.
    const timespec times[2] = {{.tv_sec = 978310861, .tv_nsec = 111111111},
                               {.tv_sec = 978307200, .tv_nsec = 123456789}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    ASSERT_NE(status.st_ctim.tv_sec, status.st_mtim.tv_sec);
    const std::optional<PictureIdentity> identity = IdentityOf(file);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->Size, 1234u);
    EXPECT_EQ(identity->ModifiedSeconds, 978307200);
    EXPECT_EQ(identity->ModifiedNanoseconds, 123456789);
    EXPECT_EQ(identity->ChangedSeconds, status.st_ctim.tv_sec);
    EXPECT_EQ(identity->ChangedNanoseconds, status.st_ctim.tv_nsec);
    EXPECT_EQ(identity->Inode, status.st_ino);
    EXPECT_EQ(identity->Device, status.st_dev);
}

TEST(PictureIdentity, AFileThatCannotBeLookedAtHasNone)
{
    const TempFolder folder;
    EXPECT_FALSE(IdentityOf(folder.PathOf("missing.jpg")));
    EXPECT_FALSE(IdentityOf(""));
}

}  // namespace
