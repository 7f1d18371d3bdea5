#pragma once
#include "platform/vcl/controls/Controls.h"

// A progress bar of blocks, filled from the left in proportion to Position between Min and Max.
class TProgressBar : public TControl {
public:
    explicit TProgressBar(TComponent* owner);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetRange(int min, int max);
    void SetPosition(int position);
    int Step = 10;
    void Paint(TCanvas& canvas) override;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
