// How each control paints itself: it reads its own state and hands it to the classic look.
#include "platform/vcl/controls/Buttons.h"
#include "platform/vcl/controls/ComCtrls.h"
#include "platform/vcl/controls/ExtCtrls.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/Grids.h"
#include "platform/vcl/controls/StdCtrls.h"

#include "platform/vcl/controls/ClassicLook.h"
#include "platform/vcl/controls/TextWrap.h"
#include "platform/vcl/graphics/Bitmap.h"

namespace {

// Where a glyph laid out at the top or bottom of a speed button stands off that edge.
constexpr int GlyphMargin = 4;
// Where the caption of a check box or radio button starts, right of its box.
constexpr int CaptionBesideBox = 17;
// Where a group box's caption starts in its top edge.
constexpr int GroupCaptionLeft = 8;

TRect Bounds(const TControl& control) { return Rect(0, 0, control.Width(), control.Height()); }

void FillBackground(TCanvas& canvas, const TControl& control)
{
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = control.Color();
    canvas.FillRect(Bounds(control));
}

// The caption of a check box or radio button, right of its box and centred vertically.
void DrawCaptionBesideBox(TCanvas& canvas, const TControl& control)
{
    canvas.Font = control.Font();
    const int y = (control.Height() - canvas.TextHeight(control.Caption())) / 2;
    ClassicLook::DrawCaption(canvas, CaptionBesideBox, y, control.Caption(), control.Font(), control.EnabledInTree());
}

ClassicLook::Bevel PanelBevel(TBevelCut cut)
{
    return cut == bvRaised ? ClassicLook::Bevel::RaisedThin : ClassicLook::Bevel::LoweredThin;
}

// Resets the grid's paint canvas when painting ends, however it ends.
class PaintCanvasScope {
public:
    PaintCanvasScope(TCanvas*& slot, TCanvas& canvas) : slot_(slot) { slot_ = &canvas; }
    ~PaintCanvasScope() { slot_ = nullptr; }
    PaintCanvasScope(const PaintCanvasScope&) = delete;
    PaintCanvasScope& operator=(const PaintCanvasScope&) = delete;

private:
    TCanvas*& slot_;
};

}  // namespace

void TLabel::Paint(TCanvas& canvas)
{
    FillBackground(canvas, *this);
    if (!WordWrap) {
        ClassicLook::DrawCaption(canvas, 0, 0, Caption(), Font(), EnabledInTree());
        return;
    }
    canvas.Font = Font();
    const int lineHeight = canvas.TextHeight(Caption());
    int y = 0;
    for (const AnsiString& line : WrapText(Caption(), Font(), Width())) {
        ClassicLook::DrawCaption(canvas, 0, y, line, Font(), EnabledInTree());
        y += lineHeight;
    }
}

void TButton::Paint(TCanvas& canvas)
{
    ClassicLook::DrawPushButton(canvas, Bounds(*this), Caption(), Font(), Pressed(), Default);
}

void TCheckBox::Paint(TCanvas& canvas)
{
    FillBackground(canvas, *this);
    ClassicLook::DrawCheckBox(canvas, 0, (Height() - ClassicLook::CheckBoxSize) / 2, Checked(), EnabledInTree());
    DrawCaptionBesideBox(canvas, *this);
}

void TRadioButton::Paint(TCanvas& canvas)
{
    FillBackground(canvas, *this);
    ClassicLook::DrawRadioButton(canvas, 0, (Height() - ClassicLook::RadioButtonSize) / 2, Checked(), EnabledInTree());
    DrawCaptionBesideBox(canvas, *this);
}

// The frame starts at half the caption's height, so that its top edge runs through the caption's middle.
void TGroupBox::Paint(TCanvas& canvas)
{
    FillBackground(canvas, *this);
    canvas.Font = Font();
    const TRect frame = Rect(0, canvas.TextHeight(Caption()) / 2, Width(), Height());
    ClassicLook::DrawGroupFrame(canvas, frame, GroupCaptionLeft, GroupCaptionLeft + canvas.TextWidth(Caption()));
    ClassicLook::DrawCaption(canvas, GroupCaptionLeft, 0, Caption(), Font(), EnabledInTree());
}

void TPanel::Paint(TCanvas& canvas)
{
    FillBackground(canvas, *this);
    TRect inside = Bounds(*this);
    for (const TBevelCut cut : {BevelOuter, BevelInner})
        if (cut != bvNone)
            inside = ClassicLook::DrawBevel(canvas, inside, PanelBevel(cut));
}

// The glyph is centred across the button; laid out at the top or bottom it stands GlyphMargin off that
// edge, otherwise it is centred down the button too. Speed buttons show no caption.
void TSpeedButton::Paint(TCanvas& canvas)
{
    FillBackground(canvas, *this);
    using ClassicLook::Bevel;
    if (!Flat)
        ClassicLook::DrawBevel(canvas, Bounds(*this), Pressed() ? Bevel::Sunken : Bevel::Raised);
    else if (Pressed())
        ClassicLook::DrawBevel(canvas, Bounds(*this), Bevel::LoweredThin);

    const TBitmap& glyph = *Glyph();
    int y = (Height() - glyph.Height()) / 2;
    if (Layout == blGlyphTop)
        y = GlyphMargin;
    else if (Layout == blGlyphBottom)
        y = Height() - glyph.Height() - GlyphMargin;
    const int shift = Pressed() ? 1 : 0;
    ClassicLook::DrawGlyph(canvas, (Width() - glyph.Width()) / 2 + shift, y + shift, glyph, EnabledInTree());
}

void TProgressBar::Paint(TCanvas& canvas)
{
    FillBackground(canvas, *this);
    ClassicLook::DrawProgressBar(canvas, Bounds(*this), Position() - Min(), Max() - Min());
}

// The cells are drawn on a bitmap of the client area, so that OnDrawCell works in the grid's client
// coordinates and cannot draw over the border or the scroll bar. Rows are painted down to the last one that
// shows even in part.
void TDrawGrid::Paint(TCanvas& canvas)
{
    FillBackground(canvas, *this);
    ClassicLook::DrawBevel(canvas, Bounds(*this), ClassicLook::Bevel::Sunken);

    const TRect client = ClientRect();
    TBitmap cells;
    cells.SetSize(client.Width(), client.Height());
    TCanvas& cellCanvas = *cells.Canvas();
    cellCanvas.Brush.Color = Color();
    cellCanvas.FillRect(Rect(0, 0, cells.Width(), cells.Height()));
    {
        const PaintCanvasScope scope(paintCanvas_, cellCanvas);
        for (int row = TopRow(); row < RowCount(); ++row) {
            const int top = (row - TopRow()) * DefaultRowHeight;
            if (top >= client.Height())
                break;
            const TRect cell = Rect(0, top, DefaultColWidth, top + DefaultRowHeight);
            const TGridDrawState state = row == Row() ? gdSelected : 0;
            if (DefaultDrawing) {
                cellCanvas.Brush.Style = bsSolid;
                cellCanvas.Brush.Color = (state & gdSelected) != 0 ? ClassicLook::Selection : Color();
                cellCanvas.FillRect(cell);
            }
            if (OnDrawCell)
                OnDrawCell(this, 0, row, cell, state);
        }
    }
    canvas.Draw(client.Left, client.Top, &cells);

    const bool scrolls = EnabledInTree() && RowCount() > VisibleRows();
    ClassicLook::DrawVerticalScrollBar(canvas, ScrollBarRect(), ThumbRect(), scrolls);
}

void TForm::Paint(TCanvas& canvas) { FillBackground(canvas, *this); }
