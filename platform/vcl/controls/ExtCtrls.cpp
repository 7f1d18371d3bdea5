/*
 * Keeps a timer as a due time that Fire compares with the clock; switching it on or changing its
 * interval starts the wait afresh. An interval of 0 never fires.
 */
#include "platform/vcl/controls/ExtCtrls.h"

#include "platform/base/Clock.h"
#include "platform/vcl/controls/ControlHost.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner) { SetColor(clBtnFace); }

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    if (ControlHost* host = InstalledControlHost())
        host->AddTimer(this);
    Restart();
}

TTimer::~TTimer()
{
    if (ControlHost* host = InstalledControlHost())
        host->RemoveTimer(this);
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(unsigned interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    Restart();
}

void TTimer::Restart() { dueMs_ = Clock::NowMs() + interval_; }

void TTimer::Fire()
{
    if (!enabled_ || interval_ == 0 || Clock::NowMs() < dueMs_)
        return;
    // Counting from now drops missed ticks: with interval 1000, due at 5000 and fired at 7300, the
    // next is due at 8300. This comes before the handler, so an interval set there stands.
    Restart();
    if (OnTimer)
        OnTimer(this);
}
