/*
 * Checks replacing a file through a temporary beside it: the writer fills the temporary, which
 * takes the file's name on success and disappears on failure. Most tests run a replacement in a
 * temporary folder, then compare the file's bytes and the full list of names, so a forgotten
 * temporary shows at once. Others cover the clearing of temporaries left by earlier runs, which
 * depends on the exact form of their names and on a lock on the folder that concurrent
 * replacements share.
 */
#include "platform/base/FileReplace.h"

#include <fcntl.h>
#include <sys/file.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/MountedFolder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

class FileReplace : public testing::Test {
protected:
    void Replace(const Bytes& bytes)
    {
        ReplaceFile(file_, [&](TFileStream& file) { Write(file, bytes); });
    }
    static void Write(TFileStream& file, const Bytes& bytes) { file.WriteBuffer(bytes.data(), std::ssize(bytes)); }

    TempFolder folder_;
    std::string file_ = folder_.PathOf("tapeta.bmp");
};

TEST_F(FileReplace, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions)
{
    Replace({1, 2, 3});
    EXPECT_EQ(ReadFileBytes(file_), (Bytes{1, 2, 3}));
    // Group read is added so that the mode is a distinctive 0640, which the second replacement has
    // to carry over to the new file.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Replace({4, 5});
    EXPECT_EQ(ReadFileBytes(file_), (Bytes{4, 5}));
    EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"tapeta.bmp"}));
}

TEST_F(FileReplace, AFailingWriterLeavesTheOldFileAndNoTemporary)
{
    Replace({1, 2, 3});
    EXPECT_THROW(ReplaceFile(file_,
                             [](TFileStream& file) {
                                 // Some bytes are written before the exception, so there is a
                                 // partly filled temporary to throw away.
                                 Write(file, {9, 9});
                                 throw Exception("Cannot write file. No space left on device");
                             }),
                 Exception);
    EXPECT_EQ(ReadFileBytes(file_), (Bytes{1, 2, 3}));
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"tapeta.bmp"}));
}

TEST_F(FileReplace, AReadOnlyFileIsRefusedWithTheSystemsMessageAndKept)
{
    Replace({1, 2, 3});
    // Renaming over a file needs write permission on its folder, not on the file, so a rename
    // alone would not refuse this one.
    fs::permissions(file_, fs::perms::owner_read);
    try {
        Replace({4});
        FAIL() << "a read-only file was replaced";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "Cannot create file \"" + file_ + "\". Permission denied");
    }
    EXPECT_EQ(ReadFileBytes(file_), (Bytes{1, 2, 3}));
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"tapeta.bmp"}));
}

TEST_F(FileReplace, TheTemporaryHasAHiddenNameOfItsOwnAndOnlySuchNamesAreClearedAsLeftOvers)
{
    std::vector<std::string> whileWriting;
    ReplaceFile(file_, [&](TFileStream& file) {
        whileWriting = folder_.FileNames();
        Write(file, {1});
    });
    // The target does not exist yet, so the single name seen while writing is the temporary's.
    ASSERT_EQ(whileWriting.size(), 1u);
    const std::string& temporary = whileWriting.front();
    // The prefix is 16 characters long, a dot, the 10 of tapeta.bmp and the 5 of .tmp-, which
    // leaves 6 for the unique ending: 22 in all.
    EXPECT_TRUE(temporary.starts_with(".tapeta.bmp.tmp-") && temporary.size() == 22) << temporary;

    // These are near misses that must survive: an ending of seven characters, a missing leading
    // dot, old in place of tmp, and another file's temporary.
    const std::vector<std::string> users = {"tapeta.bmp.backup",       "tapeta.bmp.zapas1",
                                            ".tapeta.bmp.tmp-1234567", "tapeta.bmp.tmp-abc123",
                                            ".tapeta.bmp.old-abc123",  ".user.reg.tmp-abc123"};
    for (const std::string& name : users)
        folder_.Write(name, {2});
    folder_.Write(".tapeta.bmp.tmp-Ab3x9Z", {3});
    RemoveLeftTemporariesUnderCallersLock(file_);
    std::vector<std::string> expected = users;
    expected.push_back("tapeta.bmp");
    std::ranges::sort(expected);
    EXPECT_EQ(folder_.FileNames(), expected);

    // A bare name is one in the current folder.
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is restored before the comparison.
    fs::current_path(folder_.Path());
    folder_.Write(".tapeta.bmp.tmp-Cd4y0W", {3});
    RemoveLeftTemporariesUnderCallersLock("tapeta.bmp");
    fs::current_path(before);
    EXPECT_EQ(folder_.FileNames(), expected);
}

// Users' names beside the file, and temporaries of other files, which no replacement may remove.
const std::vector<std::string> UsersNames = {
    "tapeta.bmp.backup",      "tapeta.bmp.old",       ".tapeta.bmp.tmp-1234567", "tapeta.bmp.tmp-abc123",
    ".tapeta.bmp.old-abc123", ".user.reg.tmp-abc123", ".tapeta.bmp.tmp-ab_123",  ".tapeta.bmp.tmp-abc12"};

TEST_F(FileReplace, AReplacementClearsTheLeftOversOfItsFileWhateverTheirAgeAndNothingElse)
{
    // This list adds an ending with an underscore and one of five characters. Both stay, as
    // neither is six letters or digits.
    for (const std::string& name : UsersNames)
        folder_.Write(name, {2});
    folder_.Write(".tapeta.bmp.tmp-Ab3x9Z", {3});
    // One left-over is dated now and the other a year back; both must go, so a recent date does
    // not protect a temporary.
    fs::last_write_time(folder_.PathOf(".tapeta.bmp.tmp-Ab3x9Z"), fs::file_time_type::clock::now());
    folder_.Write(".tapeta.bmp.tmp-old000", {3});
    fs::last_write_time(folder_.PathOf(".tapeta.bmp.tmp-old000"),
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
    Replace({1});
    std::vector<std::string> expected = UsersNames;
    expected.push_back("tapeta.bmp");
    std::ranges::sort(expected);
    EXPECT_EQ(folder_.FileNames(), expected);
    // The names alone would not show a file emptied or overwritten, so the contents are compared
    // too.
    for (const std::string& name : UsersNames)
        EXPECT_EQ(ReadFileBytes(folder_.PathOf(name)), Bytes{2}) << name;
}

// Another copy of the program may be writing its temporary: it holds the folder's lock, shared.
TEST_F(FileReplace, LeftOversStayWhileAnotherReplacementInTheFolderIsUnderWay)
{
    folder_.Write(".tapeta.bmp.tmp-Left00", {3});
    {
        // While this object lives its share of the folder's lock is held. The replacement of
        // tapeta.bmp can still go ahead, but it must leave the left-over alone, as it cannot tell
        // whose it is.
        FileReplacement other(folder_.PathOf("kalendarz.bmp"));
        Replace({1});
        EXPECT_TRUE(fs::exists(folder_.PathOf(".tapeta.bmp.tmp-Left00")));
        other.Commit();
    }
    // The other replacement has ended with its scope, so this one can clear the left-over that the
    // previous one had to leave.
    Replace({2});
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"kalendarz.bmp", "tapeta.bmp"}));
}

TEST_F(FileReplace, ACallerHoldingTheLockOfEveryWriterHasItsLeftOversClearedUnderIt)
{
    // An flock lock belongs to the open file description, so a second descriptor opened on the
    // folder would conflict with this one even within the same process. CallerHoldsLock is how the
    // replacement learns that the lock is already held.
    const FileDescriptor lock(open(folder_.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(flock(lock.Get(), LOCK_EX), 0);
    folder_.Write(".user.reg.tmp-Left00", {3});
    ReplaceFileContents(folder_.PathOf("user.reg"), "[Software]\n", {.Flush = true, .CallerHoldsLock = true});
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"user.reg"}));
    EXPECT_EQ(FileText(folder_.PathOf("user.reg")), "[Software]\n");
}

// Every descriptor of the temporary is closed in a program the writer starts, which could keep it otherwise.
TEST_F(FileReplace, TheTemporaryIsOpenCloseOnExecAndGoesWhenTheReplacementIsDropped)
{
    Replace({1});
    {
        FileReplacement replacement(file_);
        const FileDescriptor stream = replacement.OpenTemporary();
        int open = 0;
        // Each entry here is a link named by a descriptor's number and pointing to what it has
        // open, so the loop finds the temporary's descriptors without being told their numbers.
        for (const auto& descriptor : fs::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            const fs::path target = fs::read_symlink(descriptor.path(), error);
            // Entries whose link cannot be read, and those open on something else, are passed
            // over.
            if (error || !IsTemporaryNameOf(target.filename().string(), "tapeta.bmp"))
                continue;
            ++open;
            EXPECT_NE(fcntl(std::stoi(descriptor.path().filename().string()), F_GETFD) & FD_CLOEXEC, 0) << target;
        }
        // The count also keeps the test from passing when the loop matches no descriptor at all.
        EXPECT_EQ(open, 2) << "the replacement's descriptor and the stream's";
    }
    // Commit was not called, so leaving the scope dropped the temporary and kept the old content.
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"tapeta.bmp"}));
    EXPECT_EQ(ReadFileBytes(file_), Bytes{1});
}

TEST(FileReplaceOnAFullDisk, TheErrorNamesTheFileBeingReplacedAndNoTemporaryIsLeft)
{
    // The disk is asked for 16384 bytes and the writer offers 65536, so the write fails part of
    // the way.
    MountedFolder disk(16 << 10);
    if (!disk.Mounted())
        GTEST_SKIP() << "no right to mount a file system here";
    const std::string file = disk.PathOf("tapeta.bmp");
    const Bytes bytes(64 << 10, 7);
    try {
        ReplaceFile(file, [&](TFileStream& stream) { stream.WriteBuffer(bytes.data(), std::ssize(bytes)); });
        FAIL() << "a file larger than the disk was written";
    } catch (const Exception& error) {
        // The message has to carry the name the caller gave, not the temporary's, which the user
        // has never seen.
        EXPECT_EQ(error.Message, "Cannot write file \"" + file + "\". No space left on device");
    }
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.Path()), fs::directory_iterator()), 0);
}

TEST_F(FileReplace, AMissingFolderIsReported)
{
    EXPECT_THROW(ReplaceFile(folder_.PathOf("missing/tapeta.bmp"), [](TFileStream&) {}), Exception);
}

}  // namespace
