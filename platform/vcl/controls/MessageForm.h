#pragma once
#include "platform/backend/WorkArea.h"
#include "platform/vcl/controls/ClassicLook.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/StdCtrls.h"

// The icon of a message box.
class TMessageIconControl : public TControl {
public:
    TMessageIconControl(TComponent* owner, ClassicLook::MessageIcon icon) : TControl(owner), icon_(icon) {}
    void Paint(TCanvas& canvas) override;

private:
    ClassicLook::MessageIcon icon_;
};

// The modal message box's form: the icon, the text and an OK button, sized for the screen's work area. The
// text is wrapped so that the box is no wider than two thirds of the area, and the box is wide enough that a
// window manager shows its title whole; only a title wider than the area loses characters from its middle.
class TMessageForm : public TForm {
public:
    TMessageForm(const AnsiString& title, const AnsiString& text, ClassicLook::MessageIcon icon,
                 const backend::ScreenArea& workArea);

    // Room round the contents and between them, and the OK button's size, as the classic box has them.
    static constexpr int Margin = 12;
    static constexpr int ButtonWidth = 75;
    static constexpr int ButtonHeight = 23;
    // What a window manager's title bar takes besides the title: its icon, its buttons and some room.
    static constexpr int TitleBarRoom = 120;
    // The font a window manager's title bar is taken to have, for sizing the box.
    static TFont TitleFont();

    TMessageIconControl* Icon;
    TLabel* Text;
    TButton* OK;
};
