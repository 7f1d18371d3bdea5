#include "platform/vcl/controls/Forms.h"

namespace {

// Paints the control into a bitmap of its own size, then its children on top, each clipped to its parent.
void PaintTree(TControl& control, TBitmap& target)
{
    target.SetSize(control.Width(), control.Height());
    control.Paint(*target.Canvas());
    const auto* container = dynamic_cast<const TWinControl*>(&control);
    if (!container)
        return;
    TBitmap child;
    for (TControl* each : container->Controls()) {
        // A child wholly outside its parent shows nothing (the options below the window until it grows).
        if (!each->Visible() || each->Width() <= 0 || each->Height() <= 0 || each->Left() >= target.Width() ||
            each->Top() >= target.Height() || each->Left() + each->Width() <= 0 || each->Top() + each->Height() <= 0)
            continue;
        PaintTree(*each, child);
        target.Canvas()->Draw(each->Left(), each->Top(), &child);
    }
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner) { SetColor(clBtnFace); }

TForm::~TForm() = default;

void TForm::Show()
{
    if (OnShow)
        OnShow(this);
}

const TBitmap& TForm::Render()
{
    if (needsPaint_) {
        needsPaint_ = false;
        PaintTree(*this, backBuffer_);
    }
    return backBuffer_;
}
