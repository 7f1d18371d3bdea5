/*
 * Keeps a progress bar's position within its range: a new range pulls the position in, and a
 * maximum below the minimum is raised to it.
 */
#include "platform/vcl/controls/ComCtrls.h"

#include <algorithm>

TProgressBar::TProgressBar(TComponent* owner) : TControl(owner) { SetColor(clBtnFace); }

void TProgressBar::SetRange(int min, int max)
{
    Change(min_, min);
    Change(max_, std::max(max, min));
    SetPosition(position_);
}

void TProgressBar::SetPosition(int position) { Change(position_, std::clamp(position, min_, max_)); }
