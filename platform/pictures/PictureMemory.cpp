/*
 * Grants shares of a byte budget in ticket order. A thread-local pointer, set by DecodesOnBudget
 * for its scope, tells each PictureMemoryHold which budget to take from.
 */
#include "platform/pictures/PictureMemory.h"

namespace {

thread_local PictureMemoryBudget* ThreadBudget = nullptr;

}  // namespace

void PictureMemoryBudget::Take(std::uint64_t bytes)
{
    if (bytes <= smallShare_)
        return;
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = nextTicket_++;
    // With a budget of 100 and 60 held, a request for 50 waits until at most 50 is held, and later
    // tickets wait behind it even if they would fit.
    changed_.wait(lock, [&] { return ticket == serving_ && (held_ == 0 || held_ + bytes <= budget_); });
    held_ += bytes;
    ++serving_;
    lock.unlock();
    // Advancing serving_ may let the next ticket in at once, so the waiters must look again.
    changed_.notify_all();
}

void PictureMemoryBudget::Give(std::uint64_t bytes)
{
    if (bytes <= smallShare_)
        return;
    {
        const std::lock_guard lock(mutex_);
        held_ -= bytes;
    }
    changed_.notify_all();
}

std::uint64_t PictureMemoryBudget::Held() const
{
    const std::lock_guard lock(mutex_);
    return held_;
}

std::uint64_t PictureMemoryBudget::Waiting() const
{
    const std::lock_guard lock(mutex_);
    return nextTicket_ - serving_;
}

// The budget is remembered, so the share returns to the one it came from.
PictureMemoryHold::PictureMemoryHold(std::uint64_t bytes) : budget_(ThreadBudget), bytes_(bytes)
{
    if (budget_)
        budget_->Take(bytes_);
}

PictureMemoryHold::~PictureMemoryHold()
{
    if (budget_)
        budget_->Give(bytes_);
}

DecodesOnBudget::DecodesOnBudget(PictureMemoryBudget& budget) : before_(ThreadBudget) { ThreadBudget = &budget; }

DecodesOnBudget::~DecodesOnBudget() { ThreadBudget = before_; }
