#pragma once
#include <memory>

#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/controls/InputDispatcher.h"
#include "platform/vcl/graphics/Bitmap.h"

// A window: its client area is the form's bounds, painted with every control on a back buffer that the
// application presents. The program's forms derive from it and bind their handlers in their constructors.
class TForm : public TWinControl, public TTopWindow {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientHeight(int height) { SetHeight(height); }
    TBitmap* Icon() { return &icon_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnDestroy;

    // Runs OnShow; the application then opens the window.
    void Show();
    // Asks the application to close the window; the loop ends when the main form closes.
    void Close() { closing_ = true; }
    bool Closing() const { return closing_; }

    // Paints whatever changed since the last call and returns the back buffer.
    const TBitmap& Render();
    bool NeedsPaint() const { return needsPaint_; }
    void MarkForPaint() override { needsPaint_ = true; }
    void ControlGoing(const TControl* control) override { dispatcher_.Forget(control); }

    TInputDispatcher& Dispatcher() { return dispatcher_; }

    void Paint(TCanvas& canvas) override;

private:
    TBitmap backBuffer_;
    TBitmap icon_;
    bool needsPaint_ = true;
    bool closing_ = false;
    TInputDispatcher dispatcher_{*this};
};
