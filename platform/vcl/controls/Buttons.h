#pragma once
#include "platform/vcl/graphics/Bitmap.h"
#include "Controls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A flat button showing a glyph, whose bottom-left pixel's colour is drawn transparent.
class TSpeedButton : public TControl {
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
    // Whether the button is drawn pressed: while the left button is held on it.
    bool Pressed() const { return pressed_; }
    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    bool CapturesMouse() const override { return true; }
    bool TakesDoubleClicks() const override { return false; }

private:
    TBitmap glyph_;
    bool pressed_ = false;
};
