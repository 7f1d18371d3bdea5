// A JPEG decode on the workers' budget takes a share of what libjpeg keeps for its picture: a progressive
// picture's coefficients wait for room beside what the other decodes hold and are given back when the decode
// ends, when it fails too, while a baseline picture keeps a few rows and never waits.
#include "platform/pictures/JpegDecoder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "platform/pictures/PictureMemory.h"
#include "tests/CaseName.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

namespace {

constexpr int Width = 256;
constexpr int Height = 192;
// The coefficients of the 4:2:0 picture: 64 of two bytes a block, a block for every 8 x 8 luma pixels and for
// every 16 x 16 pixels of each of the two chroma components.
constexpr std::uint64_t Coefficients = std::uint64_t{128} * (32 * 24 + 2 * 16 * 12);
constexpr std::uint64_t SmallShare = 64 << 10;
constexpr std::uint64_t Budget = 1 << 20;

// A thumbnail's decode of the file on a thread of its own, from the budget.
class DecodeOnThread {
public:
    DecodeOnThread(PictureMemoryBudget& budget, const std::string& file)
        : thread_([&budget, file, this] {
              const DecodesOnBudget decodes(budget);
              TBitmap thumbnail;
              const SamplingPlan plan = [&](int width, int height) {
                  thumbnail.SetSize(80, 60);
                  return FittedSampling(width, height, 80, 60);
              };
              result_ = JpegDecoder.Paint(file, thumbnail, plan, clWhite);
              done_ = true;
          })
    {
    }
    ~DecodeOnThread() { Join(); }

    bool Done() const { return done_; }
    const PaintResult& Join()
    {
        if (thread_.joinable())
            thread_.join();
        return result_;
    }

private:
    PaintResult result_;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

struct ShareCase {
    const char* Name;
    bool Progressive;
    // Whether the file ends halfway through its coded data.
    bool CutShort;
    // What the other decodes hold while this one asks for its share.
    std::uint64_t HeldBeside;
    bool Waits;

    friend void PrintTo(const ShareCase& c, std::ostream* out) { *out << c.Name; }
};

const ShareCase ShareCases[] = {
    {"ProgressiveWithoutRoomForItsCoefficients", true, false, Budget - Coefficients + 1, true},
    {"ProgressiveCutShortWithoutRoomForItsCoefficients", true, true, Budget - Coefficients + 1, true},
    {"ProgressiveBesideRoomForItsCoefficientsAndRows", true, false, Budget - Coefficients - SmallShare, false},
    {"BaselineBesideAFullBudget", false, false, Budget, false},
};

class JpegMemoryShare : public testing::TestWithParam<ShareCase> {};

TEST_P(JpegMemoryShare, IsTakenBeforeTheDecodeAndGivenBackAfterIt)
{
    const ShareCase& c = GetParam();
    const TempFolder folder;
    std::vector<std::uint8_t> bytes = MakeJpeg({.Width = Width, .Height = Height, .Progressive = c.Progressive});
    if (c.CutShort)
        bytes.resize(bytes.size() / 2);
    const std::string file = folder.Write("picture.jpg", bytes);
    PictureMemoryBudget budget(Budget, SmallShare);
    std::optional<PictureMemoryHold> beside;
    {
        const DecodesOnBudget decodes(budget);
        beside.emplace(c.HeldBeside);
    }
    DecodeOnThread decode(budget, file);
    if (c.Waits) {
        ASSERT_TRUE(WaitFor([&] { return budget.Waiting() == 1; }, 10));
        EXPECT_FALSE(decode.Done());
    } else {
        // Goes on when it fails, so that the share beside is given back and the decode can end.
        EXPECT_TRUE(WaitFor([&] { return decode.Done(); }, 10)) << "the decode waited for its share";
        EXPECT_EQ(budget.Held(), c.HeldBeside) << "the decode kept its share";
    }
    beside.reset();
    const PaintResult& result = decode.Join();
    EXPECT_EQ(result.Painted, !c.CutShort);
    EXPECT_EQ(result.Error.has_value(), c.CutShort);
    EXPECT_EQ(budget.Held(), 0u) << "the decode kept its share";
}

INSTANTIATE_TEST_SUITE_P(Pictures, JpegMemoryShare, testing::ValuesIn(ShareCases), CaseName());

}  // namespace
