#pragma once
#include "platform/vcl/graphics/Canvas.h"

class TBitmap;

// The classic 3-D look of the controls: bevels, check boxes, radio buttons, progress blocks, scroll bars,
// group frames, glyphs and captions. It knows no control: each control's Paint reads its own state and calls
// these. Nothing here draws a focus frame. The functions set the canvas's brush and font as they need them.
namespace ClassicLook {

// The colours of the look, by the part they play. They are system colours, so they follow the scheme.
constexpr TColor Face = clBtnFace;
constexpr TColor Highlight = clBtnHighlight;
constexpr TColor Light = cl3DLight;
constexpr TColor Shadow = clBtnShadow;
constexpr TColor DarkShadow = cl3DDkShadow;
constexpr TColor Field = clWindow;
constexpr TColor Ink = clWindowText;
constexpr TColor Selection = clHighlight;

enum class Bevel {
    Raised,       // buttons, the scroll bar's arrows and thumb: two rings
    Sunken,       // check boxes, the grid's border, a pressed button: two rings
    RaisedThin,   // a panel's raised bevel: one ring
    LoweredThin,  // a panel's lowered bevel, the progress bar's border: one ring
    Etched,       // a group box's frame: two rings
};

enum class MessageIcon { Error, Information };

constexpr int CheckBoxSize = 13;
constexpr int MessageIconSize = 32;
constexpr int RadioButtonSize = 12;

// Draws the bevel along the inside of the rectangle and returns the rectangle inside it.
TRect DrawBevel(TCanvas& canvas, const TRect& rect, Bevel bevel);

// The etched frame of a group box, its top edge left open, with a little room either side, over the
// caption's columns [captionLeft, captionRight); closed where the caption is empty.
void DrawGroupFrame(TCanvas& canvas, const TRect& frame, int captionLeft, int captionRight);

// A check box with its top-left corner at (x, y): a sunken box, white inside, with a check mark when
// checked; grey inside and a grey mark when disabled.
void DrawCheckBox(TCanvas& canvas, int x, int y, bool checked, bool enabled);

// A round radio button with its top-left corner at (x, y), with a dot when checked.
void DrawRadioButton(TCanvas& canvas, int x, int y, bool checked, bool enabled);

// A progress bar filling the rectangle: a thin sunken border and, from the left, blocks of the selection
// colour for `done` out of `total`.
void DrawProgressBar(TCanvas& canvas, const TRect& rect, int done, int total);

// A vertical scroll bar: square arrow buttons at both ends, a checkered track and the raised thumb. A
// disabled bar shows grey arrows and no thumb.
void DrawVerticalScrollBar(TCanvas& canvas, const TRect& bar, const TRect& thumb, bool enabled);

// A button glyph with its top-left corner at (x, y); pixels of the colour of its bottom-left pixel are
// transparent. A disabled glyph shows its dark pixels embossed in grey.
void DrawGlyph(TCanvas& canvas, int x, int y, const TBitmap& glyph, bool enabled);

// One line of text in the font, its cell's top-left corner at (x, y), over what is there; disabled text is
// embossed in grey.
void DrawCaption(TCanvas& canvas, int x, int y, const AnsiString& text, const TFont& font, bool enabled);

// A message box's icon, MessageIconSize pixels square, with its top-left corner at (x, y): a red disc with a
// white cross for an error, a white one with a blue "i" for information.
void DrawMessageIcon(TCanvas& canvas, int x, int y, MessageIcon icon);

// A push button filling the rectangle with its caption centred: raised, sunken while pressed; the default
// button has a dark frame round it.
void DrawPushButton(TCanvas& canvas, const TRect& rect, const AnsiString& caption, const TFont& font, bool pressed,
                    bool isDefault);

// Makes the bitmap a hint's tip and draws it: the text in the font, in the tooltip colours, on a pale
// ground with a little room around it, in a thin black frame.
void DrawTooltip(TBitmap& tip, const AnsiString& text, const TFont& font);

}  // namespace ClassicLook
