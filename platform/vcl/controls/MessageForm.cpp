#include "platform/vcl/controls/MessageForm.h"

#include <algorithm>

#include "platform/vcl/controls/TextWrap.h"
#include "platform/vcl/graphics/TextRenderer.h"

void TMessageIconControl::Paint(TCanvas& canvas)
{
    canvas.Brush = {Color(), bsSolid};
    canvas.FillRect(Rect(0, 0, Width(), Height()));
    ClassicLook::DrawMessageIcon(canvas, 0, 0, icon_);
}

// Window managers draw titles in the desktop's sans face, mostly bold, at 8 to 10 points; the largest of these
// is taken, so that the title fits where the title bar's font is a little wider than ours.
TFont TMessageForm::TitleFont()
{
    TFont font;
    font.Name = "Sans";
    font.Style = fsBold;
    font.Height = -14;
    return font;
}

TMessageForm::TMessageForm(const AnsiString& title, const AnsiString& text, ClassicLook::MessageIcon icon,
                           const backend::ScreenArea& workArea)
    : TForm(nullptr), Icon(new TMessageIconControl(this, icon)), Text(new TLabel(this)), OK(new TButton(this))
{
    const int areaWidth = std::max(workArea.Width, 1);
    const int textLeft = Margin + ClassicLook::MessageIconSize + Margin;
    const int widest = std::max(areaWidth * 2 / 3, textLeft + Margin + 1);

    Text->WordWrap = true;
    Text->SetCaption(text);
    const std::vector<AnsiString> lines = WrapText(text, Text->Font(), widest - textLeft - Margin);
    int textWidth = 0;
    for (const AnsiString& line : lines)
        textWidth = std::max(textWidth, MeasureText(Text->Font(), line).Width);
    const int lineHeight = MeasureText(Text->Font(), text).Height;
    const int textHeight = lineHeight * static_cast<int>(lines.size());

    const AnsiString shownTitle = TruncateMiddle(title, TitleFont(), areaWidth - TitleBarRoom);
    SetCaption(shownTitle);
    const int titleWidth = std::min(MeasureText(TitleFont(), shownTitle).Width + TitleBarRoom, areaWidth);
    const int width = std::max({textLeft + textWidth + Margin, ButtonWidth + 2 * Margin, titleWidth});

    // A text lower than the icon is centred beside it.
    const int textTop = Margin + std::max(0, (ClassicLook::MessageIconSize - textHeight) / 2);
    const int buttonTop = std::max(Margin + ClassicLook::MessageIconSize, textTop + textHeight) + Margin;
    SetBounds(0, 0, width, buttonTop + ButtonHeight + Margin);

    for (TControl* control : std::initializer_list<TControl*>{Icon, Text, OK})
        control->SetParent(this);
    Icon->SetBounds(Margin, Margin, ClassicLook::MessageIconSize, ClassicLook::MessageIconSize);
    Text->SetBounds(textLeft, textTop, textWidth, textHeight);
    OK->SetCaption("OK");
    OK->Default = true;
    OK->SetBounds((width - ButtonWidth) / 2, buttonTop, ButtonWidth, ButtonHeight);
    OK->OnClick = [this](TObject*) { Close(); };
}
