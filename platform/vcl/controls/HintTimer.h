#pragma once
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/base/SysUtils.h"

class TControl;

// A hint to show: its text, and the point of the form's client area where the pointer came to rest.
struct THintTip {
    AnsiString Text;
    int PointerX = 0;
    int PointerY = 0;

    bool operator==(const THintTip&) const = default;
};

// When the hint of the control under the pointer shows as a tip and when it goes, with the framework's
// classic timing. The hint is the control's own, or, where it has none, that of the nearest control it
// lies in that has one; it shows where that control has ShowHint.
//   the pointer rests on a hinted control for HintPause    its tip shows
//   the tip has shown for HintHidePause                     it goes, until the pointer leaves the control
//   the pointer leaves the control                          it goes
//   a press, a release, a key, the wheel, or the pointer
//   leaving the window                                      it goes, and the pointer must rest again
// While a tip shows, and for BrowsePause after it went because the pointer moved off, the next hinted
// control's tip shows after only HintShortPause.
class THintTimer {
public:
    static constexpr std::int64_t HintPause = 500;
    static constexpr std::int64_t HintShortPause = 50;
    static constexpr std::int64_t HintHidePause = 2500;
    static constexpr std::int64_t BrowsePause = 500;

    // The pointer moved to the point (form client coordinates) over the control; null over no control that
    // may show a hint.
    void PointerMoved(const TControl* pointed, int x, int y, std::int64_t nowMs);
    // Any input but a move, or the pointer leaving the window.
    void Cancel();
    // Lets the tip that is due show, and the one that has shown long enough go.
    void Advance(std::int64_t nowMs);
    // When Advance next has something to do.
    std::optional<std::int64_t> NextDueMs() const;
    // The tip that shows now, or null.
    const THintTip* Showing() const { return phase_ == Phase::Showing ? &tip_ : nullptr; }

private:
    enum class Phase { Idle, Waiting, Showing, Expired };

    Phase phase_ = Phase::Idle;
    // The control whose hint waits or shows; only compared with, since it may go away at any time.
    const TControl* hinted_ = nullptr;
    THintTip tip_;
    std::int64_t pauseMs_ = HintPause;
    std::int64_t dueMs_ = 0;  // when the waiting tip shows, or the shown one goes
    std::int64_t browseUntilMs_ = std::numeric_limits<std::int64_t>::min();
};
