/*
 * Builds the label, check box, radio button and group box, and turns a click into a new checked
 * state before handing over to TControl::Click.
 */
#include "platform/vcl/controls/StdCtrls.h"

TLabel::TLabel(TComponent* owner) : TControl(owner) {}

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner) {}

void TCheckBox::SetChecked(bool checked) { Change(checked_, checked); }

void TCheckBox::Click()
{
    SetChecked(!checked_);
    TControl::Click();
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {}

void TRadioButton::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    Change(checked_, checked);
    // Clearing a button ends here, so the SetChecked(false) calls below go only one level deep.
    if (!checked || !Parent())
        return;
    for (TControl* sibling : Parent()->Controls())
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this)
            radio->SetChecked(false);
}

// A click on a checked radio button changes nothing and raises no OnClick.
void TRadioButton::Click()
{
    if (checked_)
        return;
    SetChecked(true);
    TControl::Click();
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {}
