// Each writer of a whole file killed at random moments: what it leaves is the old file or the new one, whole,
// at most one temporary of its own, and the user's files beside it as they were; its next run leaves none.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/base/FileReplace.h"
#include "tests/support/KilledWriters.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int Kills = 50;

std::vector<std::string> TemporariesOf(const fs::path& target)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(target.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (IsTemporaryNameOf(name, target.filename().string()))
            found.push_back(name);
    }
    return found;
}

// Runs the writer program on the folder, to its end or until it is killed.
pid_t StartWriter(Writer writer, const std::string& folder, bool once)
{
    std::vector<std::string> command = {PULVANE_WRITER_UNDER_KILL, FileOf(writer).WriterName, folder};
    if (once)
        command.emplace_back("once");
    SpawnActions quiet;
    quiet.Quiet();
    return StartProgram(command, quiet);
}

class KilledWriter : public testing::TestWithParam<Writer> {};

TEST_P(KilledWriter, LeavesAWholeFileAtMostOneTemporaryAndTheUsersFilesAsTheyWere)
{
    const Writer writer = GetParam();
    const WrittenFile written = FileOf(writer);
    std::vector<Bytes> versions;
    for (int version = 0; version < 2; ++version) {
        const TempFolder reference;
        WriteVersion(writer, reference.Path(), version);
        versions.push_back(ReadFileBytes(reference.PathOf(written.Target)));
    }
    ASSERT_NE(versions[0], versions[1]);

    const TempFolder folder;
    const fs::path target = folder.PathOf(written.Target);
    WriteVersion(writer, folder.Path(), 0);
    const Bytes users = {'m', 'i', 'n', 'e'};
    WriteFileBytes(folder.PathOf(written.UsersFile), users);

    // Long enough for a run to start and write a version or two; the moments are drawn anew each time.
    std::minstd_rand random(20261231);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int kills = 0;
    for (; kills < Kills && std::chrono::steady_clock::now() < deadline; ++kills) {
        const pid_t running = StartWriter(writer, folder.Path(), false);
        ASSERT_GT(running, 0);
        // A moment drawn at random, not a wait for something.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        Kill(running);

        const Bytes now = ReadFileBytes(target);
        EXPECT_TRUE(now == versions[0] || now == versions[1]) << "kill " << kills << ": the file is not whole";
        EXPECT_LE(TemporariesOf(target).size(), 1u) << "kill " << kills;
        EXPECT_EQ(ReadFileBytes(folder.PathOf(written.UsersFile)), users) << "kill " << kills;
    }
    EXPECT_EQ(kills, Kills) << "the kills took longer than the time they have";

    EXPECT_TRUE(ExitedWell(WaitForExit(StartWriter(writer, folder.Path(), true), 60)));
    EXPECT_EQ(ReadFileBytes(target), versions[0]);
    EXPECT_EQ(TemporariesOf(target), std::vector<std::string>{});
    EXPECT_EQ(ReadFileBytes(folder.PathOf(written.UsersFile)), users);
}

INSTANTIATE_TEST_SUITE_P(EachWriter, KilledWriter, testing::ValuesIn(AllWriters()),
                         [](const testing::TestParamInfo<Writer>& writer) {
                             std::string name = FileOf(writer.param).WriterName;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
