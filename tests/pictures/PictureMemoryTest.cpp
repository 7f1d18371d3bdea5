// Decodes side by side share one memory budget: a share waits until it fits, one larger than the whole budget
// waits until nothing is held, and shares are granted in the order asked, except small ones, which neither wait
// nor count.
#include "platform/pictures/PictureMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/support/WaitFor.h"

namespace {

// A share taken on a thread of its own, from the budget given to that thread's decodes.
class ShareOnThread {
public:
    ShareOnThread(PictureMemoryBudget& budget, std::uint64_t bytes)
        : thread_([&budget, bytes, this] {
              const DecodesOnBudget decodes(budget);
              const PictureMemoryHold hold(bytes);
              taken_ = true;
              while (!giveBack_)
                  std::this_thread::yield();
          })
    {
    }
    ~ShareOnThread() { End(); }

    bool Taken() const { return taken_; }
    void End()
    {
        giveBack_ = true;
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::atomic<bool> taken_ = false;
    std::atomic<bool> giveBack_ = false;
    std::thread thread_;
};

TEST(PictureMemory, ASharePassingTheBudgetWaitsUntilEnoughIsGivenBack)
{
    PictureMemoryBudget budget(100);
    ShareOnThread first(budget, 60);
    ASSERT_TRUE(WaitFor([&] { return first.Taken(); }, 10));
    ShareOnThread second(budget, 60);
    ASSERT_TRUE(WaitFor([&] { return budget.Waiting() == 1; }, 10));
    EXPECT_FALSE(second.Taken());
    EXPECT_EQ(budget.Held(), 60u);
    first.End();
    ASSERT_TRUE(WaitFor([&] { return second.Taken(); }, 10));
    EXPECT_EQ(budget.Held(), 60u);
}

TEST(PictureMemory, AShareLargerThanTheBudgetRunsAloneAndSmallerOnesAskedAfterItWaitBehindIt)
{
    PictureMemoryBudget budget(100);
    ShareOnThread small(budget, 30);
    ASSERT_TRUE(WaitFor([&] { return small.Taken(); }, 10));
    ShareOnThread large(budget, 250);
    ASSERT_TRUE(WaitFor([&] { return budget.Waiting() == 1; }, 10));
    ShareOnThread after(budget, 10);
    ASSERT_TRUE(WaitFor([&] { return budget.Waiting() == 2; }, 10));
    EXPECT_FALSE(after.Taken()) << "it would fit, but was asked after the large one";
    small.End();
    ASSERT_TRUE(WaitFor([&] { return large.Taken(); }, 10));
    EXPECT_EQ(budget.Held(), 250u);
    EXPECT_FALSE(after.Taken());
    large.End();
    ASSERT_TRUE(WaitFor([&] { return after.Taken(); }, 10));
    EXPECT_EQ(budget.Held(), 10u);
}

// The checks go on where one fails, so that every share is given back in an order that lets the others through.
TEST(PictureMemory, SmallSharesPassWaitingSharesAndCountForNothing)
{
    PictureMemoryBudget budget(100, 10);
    ShareOnThread first(budget, 60);
    ASSERT_TRUE(WaitFor([&] { return first.Taken(); }, 10));
    ShareOnThread waiting(budget, 60);
    ASSERT_TRUE(WaitFor([&] { return budget.Waiting() == 1; }, 10));
    ShareOnThread small(budget, 10);
    EXPECT_TRUE(WaitFor([&] { return small.Taken(); }, 10)) << "it waited behind a larger share";
    EXPECT_EQ(budget.Held(), 60u);
    ShareOnThread aboveSmall(budget, 11);
    EXPECT_TRUE(WaitFor([&] { return budget.Waiting() == 2; }, 10));
    EXPECT_FALSE(aboveSmall.Taken()) << "it would fit, but was asked after the waiting one";
    first.End();
    EXPECT_TRUE(WaitFor([&] { return waiting.Taken() && aboveSmall.Taken(); }, 10));
    EXPECT_EQ(budget.Held(), 71u);
    small.End();
    EXPECT_EQ(budget.Held(), 71u);
}

TEST(PictureMemory, AThreadWithoutABudgetTakesNothing)
{
    PictureMemoryBudget budget(100);
    {
        const DecodesOnBudget decodes(budget);
        const PictureMemoryHold hold(40);
        EXPECT_EQ(budget.Held(), 40u);
    }
    EXPECT_EQ(budget.Held(), 0u);
    const PictureMemoryHold unbudgeted(400);
    EXPECT_EQ(budget.Held(), 0u);
}

}  // namespace
