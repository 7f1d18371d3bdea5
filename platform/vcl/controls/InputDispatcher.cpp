#include "platform/vcl/controls/InputDispatcher.h"

namespace {

TShiftState ButtonState(TMouseButton button)
{
    return button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle;
}

TPoint Local(const TControl* control, int x, int y)
{
    const TPoint origin = control->FormOrigin();
    return {x - origin.X, y - origin.Y};
}

}  // namespace

// The innermost visible control under the point; nothing when it, or a control it lies in, is disabled.
TControl* TInputDispatcher::InputTargetAt(int x, int y) const
{
    if (!form_.EnabledInTree())
        return nullptr;
    TControl* target = &form_;
    for (auto* container = &form_; container;) {
        const TPoint local = Local(container, x, y);
        TControl* child = container->ControlAt(local.X, local.Y);
        if (!child)
            break;
        if (!child->Enabled())
            return nullptr;
        target = child;
        container = dynamic_cast<TWinControl*>(child);
    }
    return target;
}

// The order of events, as the framework has always raised them:
//   press           OnMouseDown (a check box has not changed yet; the grid has selected the row)
//   release on it   OnClick (a check box or radio button changes first)
//   second press    OnDblClick, then OnMouseDown with ssDouble; its release makes no click
// Buttons and check boxes take the second press of a double click as a press of its own.
void TInputDispatcher::MouseDown(TMouseButton button, int clicks, int x, int y)
{
    TControl* target = InputTargetAt(x, y);
    if (!target)
        return;
    if (target->TakesKeys())
        focused_ = target;
    const TPoint local = Local(target, x, y);
    const bool doubleClick = clicks >= 2 && button == mbLeft && target->TakesDoubleClicks();
    captured_ = target;
    clickPending_ = button == mbLeft && !doubleClick;
    if (doubleClick) {
        target->DblClick();
        target->MouseDown(button, ssLeft | ssDouble, local.X, local.Y);
    } else {
        target->MouseDown(button, ButtonState(button), local.X, local.Y);
    }
}

void TInputDispatcher::MouseMove(int x, int y)
{
    hovered_ = InputTargetAt(x, y);
    TControl* target = captured_ && captured_->CapturesMouse() ? captured_ : hovered_;
    if (!target)
        return;
    const TPoint local = Local(target, x, y);
    target->MouseMove(captured_ ? ssLeft : 0, local.X, local.Y);
}

void TInputDispatcher::MouseUp(TMouseButton button, int x, int y)
{
    TControl* pressed = captured_;
    captured_ = nullptr;
    if (!pressed)
        return;
    const TPoint local = Local(pressed, x, y);
    pressed->MouseUp(button, 0, local.X, local.Y);
    // A click needs the release over the pressed control, and the control still taking input.
    const bool over = InputTargetAt(x, y) == pressed;
    if (clickPending_ && button == mbLeft && over)
        pressed->Click();
    clickPending_ = false;
}

void TInputDispatcher::MouseWheel(int steps, int x, int y)
{
    if (TControl* target = InputTargetAt(x, y))
        target->MouseWheel(steps);
}

void TInputDispatcher::MouseLeave() { hovered_ = nullptr; }

void TInputDispatcher::KeyDown(TNavigationKey key)
{
    if (focused_ && focused_->Showing() && focused_->EnabledInTree())
        focused_->KeyDown(key);
}

void TInputDispatcher::Forget(const TControl* control)
{
    if (hovered_ == control)
        hovered_ = nullptr;
    if (captured_ == control)
        captured_ = nullptr;
    if (focused_ == control)
        focused_ = nullptr;
}
