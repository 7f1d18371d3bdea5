#pragma once
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/graphics/Bitmap.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// What the buttons share: drawn pressed while the left button is held on them, up again while the pointer is
// dragged off, holding the pointer from the press to the release, where two quick clicks are two clicks.
class TPressableButton : public TControl {
public:
    bool Pressed() const { return pressed_; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    explicit TPressableButton(TComponent* owner) : TControl(owner) {}
    bool CapturesMouse() const override { return true; }
    bool TakesDoubleClicks() const override { return false; }

private:
    bool pressed_ = false;
};

// A flat button showing a glyph, whose bottom-left pixel's colour is drawn transparent.
class TSpeedButton : public TPressableButton {
public:
    explicit TSpeedButton(TComponent* owner);
    // Whoever asks for the glyph may change it, so the button is painted again.
    TBitmap* Glyph()
    {
        Invalidate();
        return &glyph_;
    }
    TButtonLayout Layout = blGlyphLeft;
    bool Flat = false;
    void Paint(TCanvas& canvas) override;

private:
    TBitmap glyph_;
};
