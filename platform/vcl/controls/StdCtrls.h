#pragma once
#include "platform/vcl/controls/Buttons.h"
#include "platform/vcl/controls/Controls.h"

// A line of text; the program's link label is blue and underlined. With WordWrap the text is broken into
// lines at spaces to fit the label's width.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    bool WordWrap = false;
    void Paint(TCanvas& canvas) override;
};

// What a check box and a radio button share: a checked state, and the mouse held from the press to the
// release, where two quick clicks are two clicks, not a double click.
class TButtonControl : public TControl {
public:
    bool Checked() const { return checked_; }

protected:
    explicit TButtonControl(TComponent* owner) : TControl(owner) {}
    bool CapturesMouse() const override { return true; }
    bool TakesDoubleClicks() const override { return false; }

    bool checked_ = false;
};

// A check box: a 13 x 13 box with a check mark, and the caption to its right. A click toggles it before
// OnClick runs.
class TCheckBox : public TButtonControl {
public:
    explicit TCheckBox(TComponent* owner);
    void SetChecked(bool checked);
    void Paint(TCanvas& canvas) override;
    void Click() override;
};

// A round radio button; checking one clears the other radio buttons of the same parent.
class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(TComponent* owner);
    void SetChecked(bool checked);
    void Paint(TCanvas& canvas) override;
    void Click() override;
};

// A frame with its caption set into the top edge, holding other controls.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
    void Paint(TCanvas& canvas) override;
};

// A push button with its caption; the default one, which Enter presses, has a dark frame.
class TButton : public TPressableButton {
public:
    explicit TButton(TComponent* owner) : TPressableButton(owner) {}
    bool Default = false;
    void Paint(TCanvas& canvas) override;
};
