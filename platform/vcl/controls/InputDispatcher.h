#pragma once
#include "platform/vcl/controls/Controls.h"

// Turns the window's raw input into the controls' events, in the framework's order. Points are in the
// form's client coordinates.
class TInputDispatcher {
public:
    explicit TInputDispatcher(TWinControl& form) : form_(form) {}

    void MouseDown(TMouseButton button, int clicks, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(TMouseButton button, int x, int y);
    void MouseWheel(int steps, int x, int y);
    void MouseLeave();
    void KeyDown(TNavigationKey key);

    // The control under the pointer that takes input, and the one holding the pointer after a press.
    TControl* Hovered() const { return hovered_; }
    TControl* Captured() const { return captured_; }
    // The control that arrow keys go to: the last one pressed that wants keys.

    // Forgets a control that is going away.
    void Forget(const TControl* control);

private:
    TControl* InputTargetAt(int x, int y) const;

    TWinControl& form_;
    TControl* hovered_ = nullptr;
    TControl* captured_ = nullptr;
    TControl* focused_ = nullptr;
    // Whether the press that set captured_ may end in a click (not the second press of a double click).
    bool clickPending_ = false;
};
