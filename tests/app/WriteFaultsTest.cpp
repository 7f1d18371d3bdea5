/*
 * Makes saving fail for real, on small file systems mounted for the purpose, and checks that what
 * was on disk before is still there unchanged. One test double-clicks to write tapeta.bmp into a
 * read-only folder, over a read-only file and onto a disk that is too small; the other saves the
 * options onto a full disk. Both call the window's own click handlers, compare the old file byte
 * for byte and look for stray files, and both are skipped where nothing can be mounted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/pulvane_c.h"
#include "platform/vcl/controls/Application.h"
#include "tests/support/HeadlessMainWindow.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/MountedFolder.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;
const Bytes OldWallpaper = {'o', 'l', 'd'};

// The window shown over a folder that is then moved onto a small file system of its own, where the
// wallpaper cannot be written; a double-click tries.
class WriteFaults : public HeadlessMainWindow {
protected:
    WriteFaults()
    {
        AddPicture("obraz.jpg", MakeJpeg({.Width = 32, .Height = 24}));
        // A 24-bit picture of this size takes 640 * 480 * 3 = 921,600 bytes: more than the 262,144
        // of the full disk below, and well within the 4,194,304 of the other two cases.
        Headless().SetScreen({640, 480});
        ShowWindow();
    }
};

struct FaultCase {
    const char* What;
    std::size_t Bytes;                              // the size of the file system
    std::function<bool(MountedFolder&)> MakeFault;  // false when the fault cannot be made here
    const char* Reason;                             // what the message says of it
};

TEST_F(WriteFaults, AFailedWriteIsReportedAndLeavesTheOldWallpaperAndTheWindowAsTheyWere)
{
    const FaultCase cases[] = {
        {"a read-only folder", 4 << 20, [](MountedFolder& folder) { return folder.MakeReadOnly(); },
         "Read-only file system"},
        {"a read-only tapeta.bmp", 4 << 20,
         [](MountedFolder& folder) {
             fs::permissions(folder.PathOf("tapeta.bmp"), fs::perms::owner_read);
             return true;
         },
         "Permission denied"},
        {"a full disk", 256 << 10, [](MountedFolder&) { return true; }, "No space left on device"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.What);
        MountedFolder folder(c.Bytes);
        // The skip returns from the whole test, so the remaining cases are not tried either.
        if (!folder.Mounted())
            GTEST_SKIP() << "no right to mount a file system here";
        // Both files go in before the fault is made, as a folder already read-only would refuse
        // them.
        fs::copy_file(ProgramFolder() / "obraz.jpg", folder.PathOf("obraz.jpg"));
        WriteFileBytes(folder.PathOf("tapeta.bmp"), OldWallpaper);
        ASSERT_TRUE(c.MakeFault(folder));
        fs::current_path(folder.Path());

        try {
            glowna->obrazkiDblClick(glowna);
            ADD_FAILURE() << "the change did not fail";
        } catch (const Exception& error) {
            EXPECT_NE(error.Message.find("tapeta.bmp"), std::string::npos) << error.Message;
            EXPECT_NE(error.Message.find(c.Reason), std::string::npos) << error.Message;
        }
        EXPECT_EQ(ReadFileBytes(folder.PathOf("tapeta.bmp")), OldWallpaper);
        std::vector<std::string> files;
        for (const auto& file : fs::directory_iterator(folder.Path()))
            files.push_back(file.path().filename());
        // A directory iterator promises no order, so the names are sorted before they are
        // compared.
        std::ranges::sort(files);
        EXPECT_EQ(files, (std::vector<std::string>{"obraz.jpg", "tapeta.bmp"})) << "no temporary file is left";
        EXPECT_TRUE(glowna->obrazki->Enabled());
        EXPECT_EQ(glowna->Cursor(), crDefault);
        EXPECT_FALSE(glowna->Closing());
        EXPECT_EQ(Application->ExitCode, 1) << "a run without a screen says that it made no wallpaper";
        // The exit code outlives the round; cleared here, it must be set again by the next case's
        // own failure.
        Application->ExitCode = 0;
        // The process steps out before folder is destroyed at the end of the round, since a
        // working directory inside a mount keeps it busy.
        fs::current_path(ProgramFolder());
    }
}

TEST_F(WriteFaults, AFullDiskKeepsTheSavedOptionsAndSaysSo)
{
    MountedFolder config(64 << 10);
    if (!config.Mounted())
        GTEST_SKIP() << "no right to mount a file system here";
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", config.Path());
    const std::string hive = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
                             "\"Scale\"=dword:00000001\n";
    fs::create_directories(config.PathOf("pulvane"));
    WriteFileBytes(config.PathOf("pulvane/user.reg"), Bytes(hive.begin(), hive.end()));
    // The disk is filled only after the old options are written, so they are whole and a new copy
    // finds no room.
    config.Fill();
    shown_.Clear();

    glowna->CBSkala->SetChecked(false);
    glowna->BZapiszClick(glowna);
    // One click must give exactly five messages, so a save that stopped at its first failure would
    // not pass.
    EXPECT_EQ(shown_.Texts(), std::vector<std::string>(5, "Error write register value"));
    const Bytes kept = ReadFileBytes(config.PathOf("pulvane/user.reg"));
    EXPECT_EQ(std::string(kept.begin(), kept.end()), hive);
    std::vector<std::string> files;
    for (const auto& file : fs::directory_iterator(config.PathOf("pulvane")))
        files.push_back(file.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"user.reg"});
}

}  // namespace
