#pragma once
#include "Controls.h"

// A line of text; the program's link label is blue and underlined.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    bool WordWrap = false;
    void Paint(TCanvas& canvas) override;
};

// A check box: a 13 x 13 box with a check mark, and the caption to its right. A click toggles it before
// OnClick runs.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TComponent* owner);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    void Paint(TCanvas& canvas) override;
    void Click() override;

protected:
    bool CapturesMouse() const override { return true; }
    bool TakesDoubleClicks() const override { return false; }

private:
    bool checked_ = false;
};

// A round radio button; checking one clears the other radio buttons of the same parent.
class TRadioButton : public TControl {
public:
    explicit TRadioButton(TComponent* owner);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    void Paint(TCanvas& canvas) override;
    void Click() override;

protected:
    bool CapturesMouse() const override { return true; }
    bool TakesDoubleClicks() const override { return false; }

private:
    bool checked_ = false;
};

// A frame with its caption set into the top edge, holding other controls.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
    void Paint(TCanvas& canvas) override;
};
