#include "platform/vcl/controls/Buttons.h"

TSpeedButton::TSpeedButton(TComponent* owner) : TPressableButton(owner) {}

void TPressableButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft)
        Change(pressed_, true);
    TControl::MouseDown(button, shift, x, y);
}

// Dragged off the button it springs up, and comes down again when the pointer returns.
void TPressableButton::MouseMove(TShiftState shift, int x, int y)
{
    if (shift & ssLeft)
        Change(pressed_, Rect(0, 0, Width(), Height()).Contains(x, y));
}

void TPressableButton::MouseUp(TMouseButton button, TShiftState, int, int)
{
    if (button == mbLeft)
        Change(pressed_, false);
}
