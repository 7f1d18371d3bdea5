/*
 * Runs TRegistry against real files in a temporary store, where the user's keys live in one hive
 * file and the machine's Run key stands for entries in the autostart folder. The fixture gives
 * each test a store of its own, and the tests look both at what TRegistry returns and at the files
 * left on disk. Damaged, read-only and unreadable hives are covered, as are leftovers of
 * interrupted saves. Where separate or killed writers matter, the writing is done in child
 * processes, and the parent opens the hive afterwards to judge the result.
 */
#include "platform/vcl/registry/Registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/vcl/registry/DesktopEntryExec.h"
#include "platform/vcl/registry/HiveFile.h"
#include "tests/support/ClockScope.h"
#include "tests/support/HeadlessApplication.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/UnprivilegedUser.h"

namespace {

namespace fs = std::filesystem;

// The trailing backslash is deliberate input: the same key is also opened below with a leading
// backslash and none at the end, and both must reach the same place.
constexpr const char* SettingsKey = "Software\\Morvik\\Pulvane\\";
constexpr const char* RunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Replaces the file's text and sets its mode to exactly the given permissions, making the parent
// folders first. It can be used again on a file that an earlier step left read-only.
void WriteText(const fs::path& path, const std::string& text,
               fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write)
{
    fs::create_directories(path.parent_path());
    if (fs::exists(path))
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the permissions are narrowed.
    std::ofstream(path) << text;
    fs::permissions(path, permissions);
}

class RegistryStore : public testing::Test {
protected:
    // Gives the bare names of what lies in the hive's folder, the hive included. Directory order
    // is unspecified, so a caller that expects more than one name has to sort the result.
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
    // A value is not converted between kinds: reading text as a number, or a number as text,
    // throws just as a missing value does.
    EXPECT_THROW(registry.ReadInteger("Name"), ERegistryException);
    EXPECT_THROW(registry.ReadString("Polozenie"), ERegistryException);
    EXPECT_THROW(registry.ReadInteger("Missing"), ERegistryException);
    EXPECT_TRUE(registry.DeleteValue("name"));
    EXPECT_FALSE(registry.DeleteValue("name"));
    registry.CloseKey();
    // Without an open key a query answers false, while a write throws, so no value can be lost
    // silently.
    EXPECT_FALSE(registry.ValueExists("Polozenie"));
    EXPECT_THROW(registry.WriteInteger("Polozenie", 1), ERegistryException);

    // A second object has to find the value through the store, not through the first object's
    // state.
    TRegistry other;
    ASSERT_TRUE(other.OpenKey("\\Software\\Morvik\\Pulvane", false));
    EXPECT_EQ(other.ReadInteger("Polozenie"), 3);
    EXPECT_EQ(FilesBesideTheHive(), std::vector<std::string>{"user.reg"}) << "no temporary or lock file stays";
}

TEST_F(RegistryStore, AHiveThatIsNotOneIsKeptAsideAtTheNextWriteWhichStartsANewOne)
{
    // The zone "CET-1" lies one hour east of UTC in POSIX notation, so 07:15:00 becomes the 081500
    // in the file name expected below.
    const ClockScope clock({2026, 12, 16, 7, 15, 0}, "CET-1");
    const HeadlessApplication application;
    const ShownMessages shown(application.Backend());
    const std::string damaged =
        "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n\"Scale\"=dwo";
    const fs::path aside = store_.Hive().string() + ".unreadable-20261216-081500";
    // Both rounds expect the same time stamp. The second finds the first name taken and has to add
    // "-2", so the copy kept earlier is not overwritten.
    for (const fs::path& keptAs : {aside, fs::path(aside.string() + "-2")}) {
        SCOPED_TRACE(keptAs.filename());
        // From the second round on, this puts the damaged text back over the good hive that the
        // round before saved.
        WriteText(store_.Hive(), damaged);
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(SettingsKey, true)) << "a write must be able to reach the key";
        // Nothing is salvaged from a damaged hive: "Scale" stands in its text, but counts as
        // missing.
        EXPECT_FALSE(registry.ValueExists("Scale"));
        EXPECT_THROW(registry.ReadInteger("Scale"), ERegistryException);
        // Opening with the create flag set has not touched the file either; the move waits for the
        // write below.
        EXPECT_EQ(FileText(store_.Hive()), damaged) << "reading never moves the file";

        registry.WriteInteger("Rozmiar", 1);
        EXPECT_EQ(FileText(keptAs), damaged);
        EXPECT_EQ(registry.ReadInteger("Rozmiar"), 1);
        EXPECT_FALSE(registry.ValueExists("Scale"));
        // Calling back() on an empty vector is undefined, so the test has to stop here if no
        // message came.
        ASSERT_FALSE(shown.Texts().empty());
        EXPECT_EQ(shown.Texts().back(), "The settings file \"" + store_.Hive().string() +
                                            "\" could not be read. It is kept as \"" + keptAs.string() +
                                            "\", and the options are saved in a new file.");
    }
    EXPECT_EQ(shown.Texts().size(), 2u) << "one message for each file moved aside";
}

TEST_F(RegistryStore, NeverWritesOverAHiveItMayNotWriteOrCannotRead)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(SettingsKey, true));
    registry.WriteInteger("Scale", 1);
    const std::string hive = FileText(store_.Hive());
    fs::permissions(store_.Hive(), fs::perms::owner_read);
    EXPECT_THROW(registry.WriteInteger("Scale", 0), ERegistryException);
    // The refused write leaves no trace in the object: it still reads the stored 1, not the 0 it
    // was given.
    EXPECT_EQ(registry.ReadInteger("Scale"), 1);

    // Nor one that holds no hive while it is read-only: it is not moved aside either.
    WriteText(store_.Hive(), "damaged", fs::perms::owner_read);
    EXPECT_THROW(registry.WriteInteger("Scale", 0), ERegistryException);
    EXPECT_EQ(FilesBesideTheHive(), std::vector<std::string>{"user.reg"});

    // A file the user may not read is no damaged one: it stays as it is, and so do its values.
    WriteText(store_.Hive(), hive, fs::perms::owner_write);
    // Permission bits do not keep the superuser from reading, so this check has to run as an
    // ordinary user. It does so in a child process, so that the change of user ends with the
    // child.
    GiveToUnprivilegedUser(store_.Root());
    const pid_t child = StartInChild([] {
        // If the change of user fails, the && leaves refused false and the child returns 1, so the
        // test fails instead of passing without having checked anything.
        const bool refused = BecomeUnprivilegedUser() && TRegistry().OpenKey(SettingsKey, true) == false;
        TRegistry other;
        return refused && !other.OpenKey(SettingsKey, false) ? 0 : 1;
    });
    ASSERT_GE(child, 0);
    EXPECT_TRUE(ExitedWell(WaitForExit(child, 60))) << "an unreadable hive could be opened";
    // Read permission is restored only so that the test can compare the text; the comparison shows
    // that the refused opens changed nothing.
    fs::permissions(store_.Hive(), fs::perms::owner_read);
    EXPECT_EQ(FileText(store_.Hive()), hive);
    EXPECT_EQ(FilesBesideTheHive(), std::vector<std::string>{"user.reg"});
}

TEST_F(RegistryStore, ClearsTheTemporariesOfKilledWritersAndNoFileOfTheUsers)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(SettingsKey, true));
    // Each of these names comes close to that of a temporary, which has a leading dot and six
    // characters after "tmp-". ".user.reg.tmp-1234567" has seven characters there, and
    // "user.reg.tmp-abc123" lacks the dot, so both must survive the clearing.
    const std::vector<std::string> users = {"user.reg.backup", "user.reg.zapas1", ".user.reg.tmp-1234567",
                                            "user.reg.tmp-abc123"};
    for (const std::string& name : users)
        WriteText(store_.Hive().parent_path() / name, "the user's own");
    WriteText(store_.Hive().parent_path() / ".user.reg.tmp-Ab3x9Z", "left by a killed writer");
    registry.WriteInteger("Scale", 1);
    std::vector<std::string> expected = users;
    expected.push_back("user.reg");
    // Both lists are sorted before they are compared, because the directory is listed in no fixed
    // order.
    std::ranges::sort(expected);
    std::vector<std::string> files = FilesBesideTheHive();
    std::ranges::sort(files);
    EXPECT_EQ(files, expected);

    // A save that changes nothing writes nothing, and still clears what a killed save left.
    WriteText(store_.Hive().parent_path() / ".user.reg.tmp-Cd4y0W", "left by a killed writer");
    registry.WriteInteger("Scale", 1);
    files = FilesBesideTheHive();
    std::ranges::sort(files);
    EXPECT_EQ(files, expected) << "after a save that changed nothing";
}

// Each writer saves 40 values under names of its own, such as "w0v0" and "w1v39", so 80 must be
// there at the end. A writer that saved from a copy read before the other's last save would drop
// that value.
TEST_F(RegistryStore, TwoProcessesWritingAtOnceLoseNoValue)
{
    constexpr int ValuesEach = 40;
    // The key is made before the children start, so they can open it without the create flag and
    // do not race to create it.
    ASSERT_TRUE(TRegistry().OpenKey(SettingsKey, true));
    pid_t writers[2];
    for (int writer = 0; writer < 2; ++writer) {
        writers[writer] = StartInChild([writer] {
            TRegistry registry;
            bool ok = registry.OpenKey(SettingsKey, false);
            for (int value = 0; ok && value < ValuesEach; ++value) {
                // The exception is turned into the child's exit status, which is how the parent
                // learns of a failed write.
                try {
                    registry.WriteInteger("w" + std::to_string(writer) + "v" + std::to_string(value), value);
                } catch (const ERegistryException&) {
                    ok = false;
                }
            }
            return ok ? 0 : 1;
        });
        ASSERT_GE(writers[writer], 0);
    }
    for (const pid_t writer : writers)
        EXPECT_TRUE(ExitedWell(WaitForExit(writer, 60)));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(SettingsKey, false));
    for (int writer = 0; writer < 2; ++writer)
        for (int value = 0; value < ValuesEach; ++value) {
            const std::string name = "w" + std::to_string(writer) + "v" + std::to_string(value);
            // The && keeps ReadInteger from throwing on a lost value, so every missing name is
            // reported and not just the first.
            EXPECT_TRUE(registry.ValueExists(name) && registry.ReadInteger(name) == value) << name;
        }
}

TEST_F(RegistryStore, AWriterKilledAtAnyMomentLeavesTheOldHiveOrTheNewOne)
{
    TRegistry setup;
    ASSERT_TRUE(setup.OpenKey(SettingsKey, true));
    // Written before any kill, so both the old hive and the new one hold it, and each round must
    // find 7.
    setup.WriteInteger("Keep", 7);
    // The fixed seed gives the same delays on each run, though the point in the writing that a
    // kill hits still depends on scheduling.
    std::minstd_rand random(20261215);
    // Starting at -1 makes the first writer count from 0.
    std::int32_t last = -1;
    for (int round = 0; round < 60; ++round) {
        // Counts up from where the rounds before got, until it is killed.
        const pid_t writer = StartInChild([last] {
            TRegistry registry;
            registry.OpenKey(SettingsKey, false);
            for (std::int32_t count = last + 1;; ++count)
                try {
                    // A write that throws is skipped and the next number tried, so the stored
                    // numbers may have gaps but only grow.
                    registry.WriteInteger("Count", count);
                } catch (const ERegistryException&) {
                }
            // Not reached, as the loop has no exit; it gives the lambda its int result.
            return 0;
        });
        ASSERT_GE(writer, 0);
        // A moment drawn at random, not a wait for something: the kill is to land anywhere in the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        Kill(writer);

        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(SettingsKey, false)) << "round " << round << ": the hive no longer parses";
        EXPECT_EQ(registry.ReadInteger("Keep"), 7) << "round " << round;
        // A writer may be killed before its first save, so "Count" can still be missing after the
        // early rounds.
        if (registry.ValueExists("Count")) {
            const std::int32_t count = registry.ReadInteger("Count");
            // Equality is allowed, because a round may be killed before it saves anything new. If
            // a round ends with 4 stored, the next one starts at 5 and must leave 4 or more.
            EXPECT_GE(count, last) << "round " << round << ": a value went back to an older one";
            last = count;
        }
    }
    // The next write clears what the killed writers left.
    setup.WriteInteger("Last", 1);
    EXPECT_EQ(FilesBesideTheHive(), std::vector<std::string>{"user.reg"});
}

TEST_F(RegistryStore, TheMachinesRunKeyIsTheUsersAutostartFolder)
{
    // An entry of the system's folder is not the user's, and is neither read nor written.
    WriteText(store_.SystemAutostartFolder() / "pulvane.desktop",
              "[Desktop Entry]\nType=Application\nExec=/opt/pulvane\n");
    TRegistry registry;
    // The root is chosen before the key is opened; the tests above leave it alone and reach the
    // user's hive.
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // Even the create flag does not make this key.
    EXPECT_FALSE(registry.OpenKey("Software\\Other", true)) << "no other machine-wide key exists";
    ASSERT_TRUE(registry.OpenKey(RunKey, true));
    EXPECT_FALSE(registry.ValueExists("pulvane"));
    // The store's form doubles every backslash; the entry runs the path itself.
    registry.WriteString("pulvane", "/opt/my pictures/a\\\\b/pulvane");
    EXPECT_TRUE(registry.ValueExists("Pulvane"));
    EXPECT_EQ(registry.ReadString("pulvane"), "/opt/my pictures/a\\\\b/pulvane");
    // The literal written above holds two backslashes in a row, and the entry must hold one. The
    // line feeds on both sides of the searched text make it match a whole Exec line, not part of
    // one.
    EXPECT_NE(
        FileText(store_.AutostartEntry()).find("\nExec=" + DesktopEntryExec("/opt/my pictures/a\\b/pulvane") + "\n"),
        std::string::npos);
    EXPECT_EQ(FileText(store_.SystemAutostartFolder() / "pulvane.desktop"),
              "[Desktop Entry]\nType=Application\nExec=/opt/pulvane\n");
    // An entry holds a command, so only text can be stored under this key.
    EXPECT_THROW(registry.WriteInteger("pulvane", 1), ERegistryException);
    // The value's name becomes a file name, so one that would lead out of the folder is refused.
    EXPECT_THROW(registry.WriteString("../escape", "/bin/true"), ERegistryException);
    EXPECT_TRUE(registry.DeleteValue("pulvane"));
    EXPECT_FALSE(fs::exists(store_.AutostartEntry()));
    EXPECT_FALSE(registry.DeleteValue("pulvane"));

    // Where the folder cannot be made, the key cannot be opened, as for a user without the right to it.
    fs::remove_all(store_.AutostartFolder());
    WriteText(store_.AutostartFolder(), "a file in the way");
    // A plain file now stands where the folder should be, so the folder cannot be created and a
    // fresh object has to fail at OpenKey.
    TRegistry blocked;
    blocked.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(blocked.OpenKey(RunKey, true));
}

}  // namespace
