#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>

// Memory shared by decodes that run side by side: each takes what its picture needs before it decodes, and
// gives it back when done. A decode waits until its share fits beside what the others hold; one that needs
// more than the whole budget waits until nothing is held and then runs alone. Shares are granted in the order
// asked, so that a large picture is not passed over for ever by small ones. A share no larger than
// `smallShare` (a decode that keeps a few rows of its picture, perhaps with its compressed file) neither waits
// nor counts: a thread holds one at a time at most, which whoever sizes the budget allows for beside it, and a
// small picture is then never held up behind a large one.
class PictureMemoryBudget {
public:
    explicit PictureMemoryBudget(std::uint64_t bytes, std::uint64_t smallShare = 0)
        : budget_(bytes), smallShare_(smallShare)
    {
    }
    PictureMemoryBudget(const PictureMemoryBudget&) = delete;
    PictureMemoryBudget& operator=(const PictureMemoryBudget&) = delete;

    void Take(std::uint64_t bytes);
    void Give(std::uint64_t bytes);
    // What the decodes hold now beyond their small shares, and how many wait for their share.
    std::uint64_t Held() const;
    std::uint64_t Waiting() const;

private:
    const std::uint64_t budget_;
    const std::uint64_t smallShare_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t held_ = 0;
    std::uint64_t nextTicket_ = 0;
    std::uint64_t serving_ = 0;
};

// A share taken from the budget of the thread's decodes, given back when the hold ends; holds nothing on a
// thread that decodes on no budget.
class [[nodiscard]] PictureMemoryHold {
public:
    explicit PictureMemoryHold(std::uint64_t bytes);
    ~PictureMemoryHold();
    PictureMemoryHold(const PictureMemoryHold&) = delete;
    PictureMemoryHold& operator=(const PictureMemoryHold&) = delete;

private:
    PictureMemoryBudget* budget_;
    std::uint64_t bytes_;
};

// While it lives, the decodes of the thread that made it take their memory from the budget.
class DecodesOnBudget {
public:
    explicit DecodesOnBudget(PictureMemoryBudget& budget);
    ~DecodesOnBudget();
    DecodesOnBudget(const DecodesOnBudget&) = delete;
    DecodesOnBudget& operator=(const DecodesOnBudget&) = delete;

private:
    PictureMemoryBudget* before_;
};
