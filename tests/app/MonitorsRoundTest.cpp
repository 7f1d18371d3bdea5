// The automatic change's round serves every monitor: the primary and each other monitor get pictures of the one
// round of the folder, each other monitor one of its own shape; a double click counts in the round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/pulvane_c.h"
#include "tests/support/HeadlessMainWindow.h"
#include "tests/support/JpegFixture.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<AnsiString>;

const Monitor Primary{"LEFT", {0, 0, 64, 48}, true, {0, 0, 64, 48}};
const Monitor Portrait{"RIGHT", {64, 0, 30, 50}, false, {0, 0, 30, 50}};
const Monitor Landscape{"RIGHT", {64, 0, 80, 45}, false, {0, 0, 80, 45}};

class MonitorsRound : public HeadlessMainWindow {
protected:
    MonitorsRound() { Headless().SetScreen({64, 48}); }

    // Landscape pictures named wide1.jpg, ... and portrait ones named tall1.jpg, ..., each of its own size.
    void AddPictures(int wide, int tall)
    {
        for (int i = 1; i <= wide; ++i)
            AddPicture("wide" + std::to_string(i) + ".jpg", MakeJpeg({.Width = 40 + i, .Height = 24}));
        for (int i = 1; i <= tall; ++i)
            AddPicture("tall" + std::to_string(i) + ".jpg", MakeJpeg({.Width = 24, .Height = 40 + i}));
        ShowWindow();
        glowna->zamykacz->SetEnabled(false);
    }

    // Automatic changes on two monitors, each giving the two their own pictures.
    static std::vector<Names> Changes(const Monitor& other, int count)
    {
        std::vector<Names> changes;
        for (int change = 0; change < count; ++change) {
            changes.push_back(glowna->RandomPictures({Primary, other}));
            EXPECT_EQ(changes.back().size(), 2u);
            EXPECT_EQ(std::set<AnsiString>(changes.back().begin(), changes.back().end()).size(), 2u) << change;
        }
        return changes;
    }

    static bool OnceEach(Names picks, Names pictures)
    {
        std::ranges::sort(picks);
        std::ranges::sort(pictures);
        return picks == pictures;
    }
};

TEST_F(MonitorsRound, TwoMonitorsShowEveryPictureOnceInEveryThreeChangesOverSix)
{
    AddPictures(6, 0);
    Names all;
    for (const Names& picks : Changes(Landscape, 30))
        all.insert(all.end(), picks.begin(), picks.end());
    const Names six = {"wide1.jpg", "wide2.jpg", "wide3.jpg", "wide4.jpg", "wide5.jpg", "wide6.jpg"};
    for (std::size_t round = 0; round < all.size(); round += 6)
        EXPECT_TRUE(OnceEach(Names(all.begin() + round, all.begin() + round + 6), six)) << "changes from " << round / 2;
}

TEST_F(MonitorsRound, APortraitMonitorGetsOnlyPortraitPicturesAndThePrimaryGoesThroughTheLandscapeOnes)
{
    AddPictures(4, 2);
    Names widesOnThePrimary;
    for (const Names& picks : Changes(Portrait, 20)) {
        EXPECT_TRUE(picks.back().starts_with("tall")) << picks.back();
        if (picks.front().starts_with("wide"))
            widesOnThePrimary.push_back(picks.front());
    }
    ASSERT_GE(widesOnThePrimary.size(), 12u);
    for (std::size_t round = 0; round + 4 <= widesOnThePrimary.size(); round += 4)
        EXPECT_TRUE(OnceEach(Names(widesOnThePrimary.begin() + round, widesOnThePrimary.begin() + round + 4),
                             {"wide1.jpg", "wide2.jpg", "wide3.jpg", "wide4.jpg"}))
            << "the primary's landscape pictures from " << round;
}

TEST_F(MonitorsRound, FewerPicturesThanMonitorsShowAgainOnTheOthers)
{
    AddPictures(1, 0);
    EXPECT_EQ(glowna->RandomPictures({Primary, Portrait, Landscape}), (Names{"wide1.jpg", "wide1.jpg", "wide1.jpg"}));
    EXPECT_EQ(glowna->RandomPictures({Primary}), Names{"wide1.jpg"});
}

// The pictures beside a chosen one are picked outside the round: of each monitor's shape, never the chosen one
// while there is another, and the round does not hear of them.
TEST_F(MonitorsRound, ADoubleClickCountsInTheRoundAndThePicturesBesideItDoNot)
{
    AddPictures(2, 1);
    const Names beside = glowna->PicturesBeside("wide1.jpg", {Primary, Portrait, Landscape});
    EXPECT_EQ(beside, (Names{"wide1.jpg", "tall1.jpg", "wide2.jpg"}));

    for (int trial = 0; trial < 10; ++trial) {
        fs::remove_all(fs::path(std::getenv("XDG_STATE_HOME")) / "pulvane");
        const AnsiString first = glowna->RandomPictures({Primary}).front();
        // The row of a picture the round has not given yet.
        std::size_t row = 0;
        while ((*glowna->Pictures)[row]->GetPictureFile() == first)
            ++row;
        const AnsiString chosen = (*glowna->Pictures)[row]->GetPictureFile();
        glowna->obrazki->SetRow(static_cast<int>(row));
        glowna->obrazkiDblClick(glowna->obrazki);
        ASSERT_TRUE(fs::exists(Wallpaper()));
        const AnsiString third = glowna->RandomPictures({Primary}).front();
        EXPECT_TRUE(OnceEach({first, chosen, third}, {"wide1.jpg", "wide2.jpg", "tall1.jpg"}))
            << first << ", then " << chosen << " by hand, then " << third;
    }
}

}  // namespace
