#pragma once
#include <functional>
#include <vector>

#include "platform/base/Classes.h"
#include "platform/vcl/graphics/Canvas.h"

class TControl;
class TWinControl;

enum TCursor { crDefault, crArrow, crHandPoint, crAppStart };
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys and buttons held during an input event; ssDouble marks the second press of a double click.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64;

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;

enum class TNavigationKey { Up, Down, PageUp, PageDown, Home, End };

// The window at the top of a tree of controls (a form), which its controls tell that they must be painted
// again and that one of them is going away.
class TTopWindow {
public:
    virtual void MarkForPaint() = 0;
    virtual void ControlGoing(const TControl* control) = 0;

protected:
    ~TTopWindow() = default;
};

// A visible element of a form. Its state is plain properties; a setter that changes something asks the form
// to paint again. Positions are in the parent's client coordinates.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    TRect BoundsRect() const { return bounds_; }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // A control shows its parent's colour until it is given one of its own.
    TColor Color() const;
    void SetColor(TColor color);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    AnsiString Hint;
    bool ShowHint = true;
    int Tag = 0;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;

    // Whether the control and every parent up to the form are visible, and enabled.
    bool Showing() const;
    bool EnabledInTree() const;
    // The control's top-left corner in the form's client coordinates.
    TPoint FormOrigin() const;
    // Asks the form to paint again.
    void Invalidate() const;

    // Paints the control on a canvas whose origin is the control's top-left corner and whose size is the
    // control's.
    virtual void Paint(TCanvas& canvas) = 0;

    // Input, in the control's own coordinates, called by the form's dispatcher in the framework's order.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseWheel(int steps);
    virtual void KeyDown(TNavigationKey key);
    // A press and release of the left button on the control; a check box toggles before OnClick.
    virtual void Click();
    virtual void DblClick();

protected:
    // Whether the control keeps the pointer for its moves and release after a press (buttons, scroll bars).
    virtual bool CapturesMouse() const { return false; }
    // Whether the second press of a double click is a double click (OnDblClick, no click) rather than
    // another press; buttons and check boxes take it as another press.
    virtual bool TakesDoubleClicks() const { return true; }
    // Whether the arrow keys go to the control once it has been pressed.
    virtual bool TakesKeys() const { return false; }
    friend class TInputDispatcher;

    template <class T>
    void Change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Invalidate();
    }

private:
    // The form the control is in, through its parents, or null while it is in none.
    TTopWindow* TopWindow() const;

    TWinControl* parent_ = nullptr;
    TRect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TCursor cursor_ = crDefault;
    AnsiString caption_;
    TFont font_;
};

// A control that holds other controls, painted after it in the order they were parented.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    ~TWinControl() override;

    const std::vector<TControl*>& Controls() const { return controls_; }
    // The visible child under the point (client coordinates), the last-parented first; null for none.
    TControl* ControlAt(int x, int y) const;

private:
    friend class TControl;
    std::vector<TControl*> controls_;
};
