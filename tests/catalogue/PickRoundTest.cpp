// The automatic change's round through a folder: random, never the same picture twice in a row, every picture
// once before any comes again, kept between runs in a state file that may be lost, damaged or unwritable.
#include "catalogue/PickRound.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "tests/support/MountedFolder.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<AnsiString>;

const Names Five = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};

// The rules of `count` monitors that take any picture.
std::vector<MonitorRule> AnyPicture(std::size_t count) { return std::vector<MonitorRule>(count); }

// A monitor that takes the pictures whose names begin so, as a portrait monitor takes the portrait ones.
MonitorRule NamesBeginning(const std::string& start)
{
    return [start](const Names& pool) {
        Names taken;
        std::ranges::copy_if(pool, std::back_inserter(taken),
                             [&](const AnsiString& name) { return name.starts_with(start); });
        return taken;
    };
}

class PickRoundTest : public testing::Test {
protected:
    std::string StateFile() const { return state_.PathOf("pulvane/round"); }

    // One change as a run makes it: the round read from its file, one pick, the round written back.
    AnsiString Change(const Names& pictures) { return PickOne(StateFile(), pictures); }
    Names Changes(const Names& pictures, int count)
    {
        Names picks;
        for (int i = 0; i < count; ++i)
            picks.push_back(Change(pictures));
        return picks;
    }

    // The pick of a change on one monitor, the round kept in the file; empty where there is none.
    AnsiString PickOne(const std::string& stateFile, const Names& pictures)
    {
        const Names picks = PickRound(stateFile, Folder).Pick(pictures, AnyPicture(1), random_);
        return picks.empty() ? AnsiString() : picks.front();
    }

    // Whether the picks are `pictures` in some order.
    static bool OnceEach(Names picks, Names pictures)
    {
        std::ranges::sort(picks);
        std::ranges::sort(pictures);
        return picks == pictures;
    }

    const AnsiString Folder = "/home/ola/Obrazy";
    const TempFolder state_;
    std::mt19937_64 random_{7};
};

// Thirty changes from each of many seeds, so that every way a round can end and the next begin is met.
TEST_F(PickRoundTest, ThirtyChangesOverFivePicturesGoThroughAllFiveInEveryFiveAndNeverRepeatOne)
{
    std::set<Names> orders;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        fs::remove_all(StateFile());
        random_.seed(seed);
        const Names picks = Changes(Five, 30);
        for (std::size_t i = 1; i < picks.size(); ++i)
            EXPECT_NE(picks[i], picks[i - 1]) << "seed " << seed << ", change " << i + 1;
        for (std::size_t round = 0; round < 6; ++round) {
            const Names five(picks.begin() + 5 * round, picks.begin() + 5 * round + 5);
            EXPECT_TRUE(OnceEach(five, Five)) << "seed " << seed << ", changes from " << 5 * round + 1;
            orders.insert(five);
        }
    }
    EXPECT_GT(orders.size(), 60u) << "random: of the 120 orders, the rounds take many";
}

TEST_F(PickRoundTest, PicturesAddedJoinTheRoundUnderWayAndPicturesGoneLeaveIt)
{
    const Names given = Changes(Five, 2);
    Names left;
    std::ranges::copy_if(Five, std::back_inserter(left),
                         [&](const AnsiString& name) { return std::ranges::count(given, name) == 0; });
    ASSERT_EQ(left.size(), 3u);
    Names now = given;
    now.push_back(left[0]);
    now.push_back(left[1]);
    now.push_back("f new.jpg");  // left[2] is gone
    const Names rest = Changes(now, 3);
    EXPECT_TRUE(OnceEach(rest, {left[0], left[1], "f new.jpg"})) << "the rest of the round, the new one in it";
    const Names next = Changes(now, 5);
    EXPECT_NE(next.front(), rest.back()) << "the new round does not begin with the last change's picture";
    EXPECT_TRUE(OnceEach(next, now));
}

TEST_F(PickRoundTest, OnePictureIsAlwaysTheOneAndNoneGivesNothing)
{
    EXPECT_EQ(Changes({"only.jpg"}, 3), (Names{"only.jpg", "only.jpg", "only.jpg"}));
    EXPECT_EQ(PickRound(StateFile(), Folder).Pick({"only.jpg"}, {{}, NamesBeginning("tall")}, random_),
              (Names{"only.jpg", "only.jpg"}))
        << "every monitor shows the one picture, whatever its rule";
    EXPECT_EQ(Change({}), "");
    EXPECT_TRUE(PickRound(StateFile(), Folder).Pick({}, AnyPicture(2), random_).empty());
}

// Several monitors take several pictures at one change: distinct, each the next of the one round, and none the
// last change's while the folder has others; a rule that takes every picture changes nothing of that.
TEST_F(PickRoundTest, SeveralPicturesForOneChangeAreDistinctAndComeFromTheRound)
{
    const Names six = {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg"};
    const Names seven = {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg", "7.jpg"};
    const struct {
        const char* What;
        Names Pictures;
        std::vector<MonitorRule> Monitors;
        int Changes;
    } cases[] = {
        {"two monitors over six pictures", six, AnyPicture(2), 30},
        {"the other monitor of a shape that every picture has", six, {{}, NamesBeginning("")}, 30},
        {"three monitors over seven pictures", seven, AnyPicture(3), 7},
    };
    for (const auto& c : cases)
        for (std::uint64_t seed = 0; seed < 10; ++seed) {
            fs::remove_all(StateFile());
            random_.seed(seed);
            Names all;
            Names previous;
            for (int change = 0; change < c.Changes; ++change) {
                const Names picks = PickRound(StateFile(), Folder).Pick(c.Pictures, c.Monitors, random_);
                ASSERT_EQ(picks.size(), c.Monitors.size()) << c.What;
                EXPECT_EQ(std::set<AnsiString>(picks.begin(), picks.end()).size(), picks.size())
                    << c.What << ", seed " << seed << ", change " << change;
                for (const AnsiString& pick : picks)
                    EXPECT_EQ(std::ranges::count(previous, pick), 0)
                        << c.What << ", seed " << seed << ", change " << change << " repeats " << pick;
                previous = picks;
                all.insert(all.end(), picks.begin(), picks.end());
            }
            const std::size_t size = c.Pictures.size();
            for (std::size_t round = 0; round + size <= all.size(); round += size)
                EXPECT_TRUE(OnceEach(Names(all.begin() + round, all.begin() + round + size), c.Pictures))
                    << c.What << ", seed " << seed << ", picks from " << round;
        }
}

// A monitor that takes only some pictures (a portrait one) gets one of those, even those the round gave already,
// while the round goes on through the others on the monitor that takes any.
TEST_F(PickRoundTest, AMonitorWithARuleKeepsToItAndTheRoundGoesOnThroughTheRest)
{
    const Names folder = {"wide1.jpg", "tall1.jpg", "wide2.jpg", "wide3.jpg", "tall2.jpg", "wide4.jpg"};
    const Names wide = {"wide1.jpg", "wide2.jpg", "wide3.jpg", "wide4.jpg"};
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        fs::remove_all(StateFile());
        random_.seed(seed);
        Names widesOnThePrimary;
        for (int change = 0; change < 24; ++change) {
            const Names picks = PickRound(StateFile(), Folder).Pick(folder, {{}, NamesBeginning("tall")}, random_);
            ASSERT_EQ(picks.size(), 2u);
            EXPECT_TRUE(picks[1].starts_with("tall")) << "seed " << seed << ", change " << change << ": " << picks[1];
            EXPECT_NE(picks[0], picks[1]) << "seed " << seed << ", change " << change;
            if (picks[0].starts_with("wide"))
                widesOnThePrimary.push_back(picks[0]);
        }
        ASSERT_GE(widesOnThePrimary.size(), 16u) << "seed " << seed;
        for (std::size_t round = 0; round + 4 <= widesOnThePrimary.size(); round += 4)
            EXPECT_TRUE(OnceEach(Names(widesOnThePrimary.begin() + round, widesOnThePrimary.begin() + round + 4), wide))
                << "seed " << seed << ", the primary's landscape pictures from " << round;
    }

    // The one picture of its shape is the ruled monitor's at every change, never the primary's, from the first.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        fs::remove_all(StateFile());
        random_.seed(seed);
        for (int change = 0; change < 3; ++change)
            EXPECT_EQ(PickRound(StateFile(), Folder).Pick(Five, {{}, NamesBeginning("c")}, random_)[1], "c.jpg")
                << "seed " << seed << ", change " << change;
    }

    // More monitors than pictures: each picture on as many monitors as the other, give or take one.
    const Names two = PickRound(StateFile(), Folder).Pick({"x.jpg", "y.jpg"}, AnyPicture(5), random_);
    ASSERT_EQ(two.size(), 5u);
    EXPECT_NE(two[0], two[1]);
    EXPECT_LE(std::abs(std::ranges::count(two, "x.jpg") - std::ranges::count(two, "y.jpg")), 1) << two[0];
}

// A picture the user chose by hand counts in the round as the automatic change's do.
TEST_F(PickRoundTest, APictureChosenByHandIsGivenAndTheLastChanges)
{
    const Names given = Changes(Five, 2);
    Names left;
    std::ranges::copy_if(Five, std::back_inserter(left),
                         [&](const AnsiString& name) { return std::ranges::count(given, name) == 0; });
    PickRound(StateFile(), Folder).Record(left[0]);
    EXPECT_TRUE(OnceEach(Changes(Five, 2), {left[1], left[2]})) << "the round goes on without the chosen one";

    // Chosen as the round's last picture, it does not begin the next round either.
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        fs::remove_all(StateFile());
        random_.seed(seed);
        const Names four = Changes(Five, 4);
        const auto last =
            std::ranges::find_if(Five, [&](const AnsiString& name) { return !std::ranges::count(four, name); });
        PickRound(StateFile(), Folder).Record(*last);
        EXPECT_NE(Change(Five), *last) << "seed " << seed;
    }
}

TEST_F(PickRoundTest, NamesOfAnyCharactersAreKept)
{
    const Names odd = {"line\nbreak.jpg", "3:colon.jpg", "12 space.jpg", "zażółć.jpg"};
    const Names picks = Changes(odd, 8);
    EXPECT_TRUE(OnceEach(Names(picks.begin(), picks.begin() + 4), odd));
    EXPECT_TRUE(OnceEach(Names(picks.begin() + 4, picks.end()), odd));
}

// A state file that cannot be used never stops a change and is never reported: the round begins anew.
TEST_F(PickRoundTest, ALostDamagedOrForeignStateFileBeginsANewRound)
{
    const auto flip = [](std::size_t at) {
        return [at](const std::string& file) {
            std::vector<std::uint8_t> bytes = ReadFileBytes(file);
            bytes[at % bytes.size()] ^= 0x04;
            WriteFileBytes(file, bytes);
        };
    };
    const struct {
        const char* What;
        std::function<void(const std::string& file)> Damage;
    } damages[] = {
        {"deleted", [](const std::string& file) { fs::remove(file); }},
        {"cut short", [](const std::string& file) { fs::resize_file(file, fs::file_size(file) - 7); }},
        {"emptied", [](const std::string& file) { fs::resize_file(file, 0); }},
        {"a byte of its names flipped", flip(std::size_t(-20))},
        {"a byte of its checksum flipped", flip(25)},
        {"garbage", [](const std::string& file) { WriteFileBytes(file, std::vector<std::uint8_t>(5000, 0xFF)); }},
    };
    for (const auto& damage : damages) {
        fs::remove_all(StateFile());
        Changes(Five, 3);
        damage.Damage(StateFile());
        testing::internal::CaptureStderr();
        const Names round = Changes(Five, 5);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << damage.What;
        EXPECT_TRUE(OnceEach(round, Five)) << damage.What << ": a whole new round";
    }
    // Another folder's round, under this folder's name, is no round of this one.
    fs::remove_all(StateFile());
    PickRound(StateFile(), "/elsewhere").Pick(Five, AnyPicture(4), random_);
    EXPECT_TRUE(OnceEach(Changes(Five, 5), Five));
}

TEST_F(PickRoundTest, AStateFileOrFolderThatCannotBeWrittenLeavesThePickAsItIs)
{
    Changes(Five, 2);
    const std::vector<std::uint8_t> before = ReadFileBytes(StateFile());
    fs::permissions(StateFile(), fs::perms::owner_read);
    testing::internal::CaptureStderr();
    const AnsiString pick = Change(Five);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(std::ranges::count(Five, pick), 1);
    EXPECT_EQ(ReadFileBytes(StateFile()), before) << "a read-only file is kept as it is";
    fs::permissions(StateFile(), fs::perms::owner_all);

    const TempFolder places;
    const std::string underAFile = places.Write("not-a-folder", {1}) + "/pulvane/round";
    fs::create_directories(places.PathOf("a-folder/round"));
    for (const std::string& file : {underAFile, places.PathOf("a-folder/round")})
        EXPECT_EQ(std::ranges::count(Five, PickOne(file, Five)), 1) << file;
    EXPECT_EQ(std::ranges::count(Five, PickOne("", Five)), 1) << "no state file at all";

    MountedFolder readOnly(64 << 10);
    if (!readOnly.Mounted() || !readOnly.MakeReadOnly())
        GTEST_SKIP() << "no right to mount a file system here";
    testing::internal::CaptureStderr();
    EXPECT_EQ(std::ranges::count(Five, PickOne(readOnly.PathOf("pulvane/round"), Five)), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::is_empty(readOnly.Path()));
}

// One state file per picture folder, in the user's state folder.
TEST(PickRoundFile, IsInTheUsersStateFolderOnePerPictureFolder)
{
    ScopedEnvironment environment;
    environment.Set("XDG_STATE_HOME", "/srv/ola/state");
    const fs::path file = UserPickRoundFile("/home/ola/Obrazy");
    EXPECT_EQ(file.parent_path(), fs::path("/srv/ola/state/pulvane"));
    EXPECT_EQ(file.extension(), ".round");
    EXPECT_NE(UserPickRoundFile("/home/ola/Obrazy2"), file.string());
    environment.Unset("XDG_STATE_HOME");
    environment.Set("HOME", "/home/ola");
    EXPECT_EQ(fs::path(UserPickRoundFile("/home/ola/Obrazy")).parent_path(),
              fs::path("/home/ola/.local/state/pulvane"));
}

}  // namespace
