#include "platform/vcl/controls/HintTimer.h"

#include "platform/vcl/controls/Controls.h"

namespace {

// The control whose hint shows for the pointed one: the nearest, from it outwards, with a hint.
const TControl* HintedControl(const TControl* pointed)
{
    for (const TControl* control = pointed; control; control = control->Parent())
        if (!control->Hint.empty())
            return control->ShowHint ? control : nullptr;
    return nullptr;
}

}  // namespace

void THintTimer::PointerMoved(const TControl* pointed, int x, int y, std::int64_t nowMs)
{
    const TControl* hinted = HintedControl(pointed);
    if (hinted && hinted == hinted_) {
        // Resting means not moving: each move on the control starts the wait again. A shown tip stays put.
        if (phase_ == Phase::Waiting) {
            tip_.PointerX = x;
            tip_.PointerY = y;
            dueMs_ = nowMs + pauseMs_;
        }
        return;
    }
    if (phase_ == Phase::Showing)
        browseUntilMs_ = nowMs + BrowsePause;
    hinted_ = hinted;
    if (!hinted) {
        phase_ = Phase::Idle;
        return;
    }
    phase_ = Phase::Waiting;
    pauseMs_ = nowMs < browseUntilMs_ ? HintShortPause : HintPause;
    dueMs_ = nowMs + pauseMs_;
    tip_ = {hinted->Hint, x, y};
}

void THintTimer::Cancel()
{
    phase_ = Phase::Idle;
    hinted_ = nullptr;
    browseUntilMs_ = std::numeric_limits<std::int64_t>::min();
}

void THintTimer::Advance(std::int64_t nowMs)
{
    if (nowMs < dueMs_)
        return;
    if (phase_ == Phase::Waiting) {
        phase_ = Phase::Showing;
        dueMs_ = nowMs + HintHidePause;
    } else if (phase_ == Phase::Showing) {
        phase_ = Phase::Expired;
    }
}

std::optional<std::int64_t> THintTimer::NextDueMs() const
{
    if (phase_ == Phase::Waiting || phase_ == Phase::Showing)
        return dueMs_;
    return std::nullopt;
}
