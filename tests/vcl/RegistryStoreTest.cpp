#include "platform/vcl/Registry.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/vcl/HiveFile.h"
#include "tests/support/TemporaryStore.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* SettingsKey = "Software\\Morvik\\Pulvane\\";
constexpr const char* RunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class RegistryStore : public testing::Test {
protected:
    std::vector<std::string> FilesBesideTheHive() const
    {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(store_.Hive().parent_path()))
            names.push_back(file.path().filename());
        return names;
    }

    TemporaryStore store_;
};

TEST_F(RegistryStore, KeepsTypedValuesOfTheUsersKeyInTheHiveFile)
{
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey(SettingsKey, false)) << "a missing key is made only when asked";
    ASSERT_TRUE(registry.OpenKey(SettingsKey, true));
    registry.WriteInteger("Polozenie", 3);
    registry.WriteString("Name", "Ewa");
    EXPECT_TRUE(registry.ValueExists("POLOZENIE"));
    EXPECT_EQ(registry.GetDataType("polozenie"), rdInteger);
    EXPECT_EQ(registry.ReadInteger("polozenie"), 3);
    EXPECT_EQ(registry.ReadString("name"), "Ewa");
    EXPECT_THROW(registry.ReadInteger("Name"), ERegistryException);
    EXPECT_THROW(registry.ReadString("Polozenie"), ERegistryException);
    EXPECT_THROW(registry.ReadInteger("Missing"), ERegistryException);
    EXPECT_TRUE(registry.DeleteValue("name"));
    EXPECT_FALSE(registry.DeleteValue("name"));
    registry.CloseKey();
    EXPECT_FALSE(registry.ValueExists("Polozenie"));
    EXPECT_THROW(registry.WriteInteger("Polozenie", 1), ERegistryException);

    TRegistry other;
    ASSERT_TRUE(other.OpenKey("\\Software\\Morvik\\Pulvane", false));
    EXPECT_EQ(other.ReadInteger("Polozenie"), 3);
    EXPECT_EQ(FilesBesideTheHive(), std::vector<std::string>{"user.reg"}) << "no temporary or lock file stays";
}

TEST_F(RegistryStore, NeverWritesOverAHiveItCannotReadOrMayNotWrite)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(SettingsKey, true));
    registry.WriteInteger("Scale", 1);
    const std::string damaged = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n\"Scale\"=dwo";
    std::ofstream(store_.Hive()) << damaged;
    EXPECT_FALSE(registry.ValueExists("Scale"));
    EXPECT_THROW(registry.ReadInteger("Scale"), ERegistryException);
    EXPECT_THROW(registry.WriteInteger("Scale", 0), ERegistryException);
    EXPECT_FALSE(TRegistry().OpenKey(SettingsKey, true));
    std::ifstream kept(store_.Hive());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);

    fs::remove(store_.Hive());
    ASSERT_TRUE(registry.OpenKey(SettingsKey, true));
    registry.WriteInteger("Scale", 1);
    fs::permissions(store_.Hive(), fs::perms::owner_read);
    EXPECT_THROW(registry.WriteInteger("Scale", 0), ERegistryException);
    EXPECT_EQ(registry.ReadInteger("Scale"), 1);
    EXPECT_EQ(FilesBesideTheHive(), std::vector<std::string>{"user.reg"});
}

TEST_F(RegistryStore, TwoProcessesWritingAtOnceLoseNoValue)
{
    constexpr int ValuesEach = 40;
    ASSERT_TRUE(TRegistry().OpenKey(SettingsKey, true));
    pid_t writers[2];
    for (int writer = 0; writer < 2; ++writer) {
        writers[writer] = fork();
        ASSERT_GE(writers[writer], 0);
        if (writers[writer] == 0) {
            TRegistry registry;
            bool ok = registry.OpenKey(SettingsKey, false);
            for (int value = 0; ok && value < ValuesEach; ++value) {
                try {
                    registry.WriteInteger("w" + std::to_string(writer) + "v" + std::to_string(value), value);
                } catch (const ERegistryException&) {
                    ok = false;
                }
            }
            _exit(ok ? 0 : 1);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(SettingsKey, false));
    for (int writer = 0; writer < 2; ++writer)
        for (int value = 0; value < ValuesEach; ++value) {
            const std::string name = "w" + std::to_string(writer) + "v" + std::to_string(value);
            EXPECT_TRUE(registry.ValueExists(name) && registry.ReadInteger(name) == value) << name;
        }
}

TEST_F(RegistryStore, AWriterKilledAtAnyMomentLeavesTheOldHiveOrTheNewOne)
{
    TRegistry setup;
    ASSERT_TRUE(setup.OpenKey(SettingsKey, true));
    setup.WriteInteger("Keep", 7);
    std::minstd_rand random(20261215);
    std::int32_t last = -1;
    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Counts up from where the rounds before got, until it is killed.
            TRegistry registry;
            registry.OpenKey(SettingsKey, false);
            for (std::int32_t count = last + 1;; ++count)
                try {
                    registry.WriteInteger("Count", count);
                } catch (const ERegistryException&) {
                }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(SettingsKey, false)) << "round " << round << ": the hive no longer parses";
        EXPECT_EQ(registry.ReadInteger("Keep"), 7) << "round " << round;
        if (registry.ValueExists("Count")) {
            const std::int32_t count = registry.ReadInteger("Count");
            EXPECT_GE(count, last) << "round " << round << ": a value went back to an older one";
            last = count;
        }
    }
    // The next write clears what the killed writers left.
    setup.WriteInteger("Last", 1);
    EXPECT_EQ(FilesBesideTheHive(), std::vector<std::string>{"user.reg"});
}

TEST_F(RegistryStore, TheMachinesRunKeyIsTheSystemsAutostartFolder)
{
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(registry.OpenKey("Software\\Other", true)) << "no other machine-wide key exists";
    ASSERT_TRUE(registry.OpenKey(RunKey, true));
    EXPECT_FALSE(registry.ValueExists("pulvane"));
    registry.WriteString("pulvane", "/opt/my pictures/pulvane");
    EXPECT_TRUE(fs::exists(store_.AutostartEntry()));
    EXPECT_TRUE(registry.ValueExists("Pulvane"));
    EXPECT_EQ(registry.ReadString("pulvane"), "/opt/my pictures/pulvane");
    EXPECT_THROW(registry.WriteInteger("pulvane", 1), ERegistryException);
    EXPECT_THROW(registry.WriteString("../escape", "/bin/true"), ERegistryException);
    EXPECT_TRUE(registry.DeleteValue("pulvane"));
    EXPECT_FALSE(fs::exists(store_.AutostartEntry()));
    EXPECT_FALSE(registry.DeleteValue("pulvane"));

    // Where the folder cannot be made, the key cannot be opened, as for a user without the right to it.
    fs::remove_all(store_.AutostartFolder());
    std::ofstream(store_.AutostartFolder()) << "a file in the way";
    TRegistry blocked;
    blocked.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(blocked.OpenKey(RunKey, true));
}

}  // namespace
