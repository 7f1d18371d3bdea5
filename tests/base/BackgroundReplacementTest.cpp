/*
 * Checks that a file keeps its old content while a writer passed as a callback is still producing
 * the new one, and that Wait tells how it ended. The fixture puts three known bytes in a temporary
 * folder, and the tests compare the file and the folder's names before and after. Failures take
 * two routes: a file that cannot be replaced raises from the constructor, while a writer's own
 * exception is kept and handed back by Wait.
 */
#include "platform/base/BackgroundReplacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <future>

#include "tests/support/MountedFolder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

void Write(TFileStream& file, const Bytes& bytes) { file.WriteBuffer(bytes.data(), std::ssize(bytes)); }

class BackgroundReplacementTest : public testing::Test {
protected:
    BackgroundReplacementTest() { WriteFileBytes(file_, Old); }

    const Bytes Old = {1, 2, 3};
    TempFolder folder_;
    std::string file_ = folder_.PathOf("tapeta.bmp");
};

TEST_F(BackgroundReplacementTest, TheOldFileStaysWhileTheWriterWritesAndTheNewOneIsWholeOnceWaitedFor)
{
    // The writer blocks on this promise, and its lambda refers to the locals here. They are
    // declared before the replacement, so they are destroyed after it.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    BackgroundReplacement replacement(file_, [&](TFileStream& file) {
        Write(file, {4, 5});
        released.wait();
        Write(file, {6});
    });
    // The writer is held halfway: what a reader sees meanwhile is the old file alone.
    EXPECT_EQ(ReadFileBytes(file_), Old);
    release.set_value();
    // A null exception_ptr means success, so the new bytes may be read from here on.
    EXPECT_FALSE(replacement.Wait());
    EXPECT_EQ(ReadFileBytes(file_), (Bytes{4, 5, 6}));
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"tapeta.bmp"}));
}

TEST_F(BackgroundReplacementTest, AFileThatCannotBeReplacedIsRefusedAtOnceAndTheWriterNeverRuns)
{
    fs::permissions(file_, fs::perms::owner_read);
    bool ran = false;
    // The exception comes from the constructor, so there is no object left to wait for.
    EXPECT_THROW(BackgroundReplacement(file_, [&](TFileStream&) { ran = true; }), Exception);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ReadFileBytes(file_), Old);
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"tapeta.bmp"}));
}

// A writer's failure comes back from Wait, every time it is asked, with the old file kept and no temporary left.
void ExpectFailure(const std::string& file, const std::function<void(TFileStream&)>& writer, const std::string& reason)
{
    // The content is read here rather than assumed, because the callers start from different
    // bytes: {1, 2, 3} in one, {1} in the other.
    const Bytes old = ReadFileBytes(file);
    BackgroundReplacement replacement(file, writer);
    const std::exception_ptr error = replacement.Wait();
    ASSERT_TRUE(error);
    try {
        std::rethrow_exception(error);
    } catch (const Exception& raised) {
        EXPECT_NE(raised.Message.find(reason), std::string::npos) << raised.Message;
    }
    // Comparing exception_ptr values asks for the same exception object, not merely an equal
    // message.
    EXPECT_EQ(replacement.Wait(), error) << "asked again";
    EXPECT_EQ(ReadFileBytes(file), old);
    const fs::path folder = fs::path(file).parent_path();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary is left";
}

TEST_F(BackgroundReplacementTest, AWriterThatRaisesIsReportedByWait)
{
    ExpectFailure(
        file_,
        [](TFileStream& file) {
            Write(file, {9});
            throw Exception("the picture went away");
        },
        "the picture went away");
}

TEST(BackgroundReplacementOnAFullDisk, IsReportedByWaitNamingTheFile)
{
    // The writer's 64 << 10 = 65536 bytes are four times the 16384 asked for here, so the write
    // must run out of room.
    MountedFolder disk(16 << 10);
    if (!disk.Mounted())
        GTEST_SKIP() << "no right to mount a file system here";
    const std::string file = disk.PathOf("tapeta.bmp");
    WriteFileBytes(file, {1});
    ExpectFailure(
        file, [](TFileStream& stream) { Write(stream, Bytes(64 << 10, 7)); },
        "Cannot write file \"" + file + "\". No space left on device");
}

}  // namespace
