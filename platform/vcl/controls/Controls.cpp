/*
 * Keeps the state that controls share and the tree that links them. Setters built on Change
 * compare before they store, and a real change climbs the parents to the top window, which is
 * asked to paint again; outside a window nothing is asked. Parent and child point at each other,
 * and SetParent updates both sides together.
 */
#include "platform/vcl/controls/Controls.h"

#include <algorithm>

#include "platform/vcl/controls/ControlHost.h"

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl()
{
    // The window is told while parent_ still leads to it; after SetParent(nullptr) it could no
    // longer be found.
    if (TTopWindow* window = TopWindow())
        window->ControlGoing(this);
    SetParent(nullptr);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    Change(bounds_, Rect(left, top, left + std::max(width, 0), top + std::max(height, 0)));
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    // Asked before and after the move, so that a control changing windows has both painted again.
    Invalidate();
    if (parent_)
        std::erase(parent_->controls_, this);
    parent_ = parent;
    if (parent_)
        parent_->controls_.push_back(this);
    Invalidate();
}

void TControl::SetVisible(bool visible) { Change(visible_, visible); }
void TControl::SetEnabled(bool enabled) { Change(enabled_, enabled); }
TColor TControl::Color() const { return parentColor_ && parent_ ? parent_->Color() : color_; }

void TControl::SetColor(TColor color)
{
    parentColor_ = false;
    Change(color_, color);
}
void TControl::SetCaption(const AnsiString& caption) { Change(caption_, caption); }
void TControl::SetFont(const TFont& font) { Change(font_, font); }

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    if (ControlHost* host = InstalledControlHost())
        host->UpdateCursor();
}

bool TControl::Showing() const
{
    for (const TControl* control = this; control; control = control->parent_)
        if (!control->visible_)
            return false;
    return true;
}

bool TControl::EnabledInTree() const
{
    for (const TControl* control = this; control; control = control->parent_)
        if (!control->enabled_)
            return false;
    return true;
}

TPoint TControl::FormOrigin() const
{
    // The topmost control's own position is left out: a button at (10, 5) in a panel at (20, 30)
    // on the form gives (30, 35).
    TPoint origin;
    for (const TControl* control = this; control->parent_; control = control->parent_) {
        origin.X += control->Left();
        origin.Y += control->Top();
    }
    return origin;
}

TTopWindow* TControl::TopWindow() const
{
    const TControl* top = this;
    while (top->parent_)
        top = top->parent_;
    // Null when the topmost control is not a window, as in a tree not yet put on a form.
    return dynamic_cast<TTopWindow*>(const_cast<TControl*>(top));
}

void TControl::Invalidate() const
{
    if (TTopWindow* window = TopWindow())
        window->MarkForPaint();
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState, int, int) {}
void TControl::MouseUp(TMouseButton, TShiftState, int, int) {}
void TControl::MouseWheel(int) {}
void TControl::KeyDown(TNavigationKey) {}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

// Each SetParent(nullptr) erases the child from controls_, which is what ends the loop.
TWinControl::~TWinControl()
{
    // Children owned elsewhere (by the form) outlive this parent only detached.
    while (!controls_.empty())
        controls_.back()->SetParent(nullptr);
}

TControl* TWinControl::ControlAt(int x, int y) const
{
    // Later children are painted over earlier ones, so the search runs backwards; it does not
    // descend into the child it finds.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->Visible() && (*it)->BoundsRect().Contains(x, y))
            return *it;
    return nullptr;
}
