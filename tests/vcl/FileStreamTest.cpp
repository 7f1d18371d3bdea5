/*
 * Checks the full error text for opening a folder as a file and for writing to a full disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/base/Classes.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "tests/support/MountedFolder.h"
#include "tests/support/TempFolder.h"

namespace {

// The message of the error `action` raises, or "no error".
template <typename Action>
std::string ErrorOf(Action action)
{
    // Exceptions of other types are not caught here and fail the test by themselves.
    try {
        action();
    } catch (const Exception& error) {
        return error.Message;
    }
    return "no error";
}

TEST(FileStream, AFolderIsNeverReadAsAFile)
{
    const TempFolder folder;
    std::filesystem::create_directory(folder.PathOf("obraz.bmp"));
    const std::string expected = "Cannot open file \"" + folder.PathOf("obraz.bmp") + "\". Is a directory";
    EXPECT_EQ(ErrorOf([&] { TFileStream(folder.PathOf("obraz.bmp"), fmOpenRead); }), expected);
    EXPECT_EQ(ErrorOf([&] { TBitmap().LoadFromFile(folder.PathOf("obraz.bmp")); }), expected);
}

TEST(FileStream, AFullDiskIsReportedWithTheFileAndTheReason)
{
    // The disk holds 16 KiB and the test writes 64 KiB, so the data cannot fit.
    MountedFolder disk(16 << 10);
    if (!disk.Mounted())
        GTEST_SKIP() << "no right to mount a file system here";
    const std::vector<char> bytes(64 << 10, 'x');
    // Writing and closing both lie inside the action, so the error is caught whichever of them
    // raises it.
    const std::string error = ErrorOf([&] {
        TFileStream file(disk.PathOf("big"), fmCreate);
        file.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        file.Close();
    });
    EXPECT_EQ(error, "Cannot write file \"" + disk.PathOf("big") + "\". No space left on device");
}

}  // namespace
