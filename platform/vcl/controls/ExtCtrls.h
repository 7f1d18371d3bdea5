#pragma once
#include <cstdint>

#include "platform/vcl/controls/Controls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A 3-D panel; a thin one makes a separator line.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
    TBevelCut BevelOuter = bvRaised;
    TBevelCut BevelInner = bvNone;
    void Paint(TCanvas& canvas) override;
};

// Calls OnTimer every Interval milliseconds of the clock while it is enabled. Ticks missed while the program
// was busy are not made up.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned interval);
    TNotifyEvent OnTimer;

    // When the next tick is due on the clock; only meaningful while enabled.
    std::int64_t DueMs() const { return dueMs_; }
    // Runs OnTimer when the tick is due and schedules the next one.
    void Fire();

private:
    void Restart();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    std::int64_t dueMs_ = 0;
};
