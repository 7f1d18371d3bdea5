#pragma once

class TTimer;

// What the timers and the controls tell the application that runs them: that a timer came or went, and that
// a control's pointer shape changed. The application installs itself as the host, so that nothing below it
// includes it; while no host is installed, nothing is told.
class ControlHost {
public:
    virtual void AddTimer(TTimer* timer) = 0;
    virtual void RemoveTimer(TTimer* timer) = 0;
    // Shows the pointer shape of the control under the pointer, at once.
    virtual void UpdateCursor() = 0;

protected:
    ~ControlHost() = default;
};

// The host in use, or null.
ControlHost* InstalledControlHost();
void InstallControlHost(ControlHost* host);
