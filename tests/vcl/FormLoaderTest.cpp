/*
 * Loads form layouts from text and checks the objects that result, or the message when a layout is
 * refused. Handlers supplies the named handlers that a layout may refer to, each of which writes a
 * word into a log, so firing an event shows whether it was connected. One test walks through a
 * complete layout; the parameterised one feeds in small broken ones.
 */
#include "platform/vcl/controls/FormLoader.h"

#include <gtest/gtest.h>

#include "platform/vcl/controls/ExtCtrls.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "tests/CaseName.h"

namespace {

// Covers nesting, a doubled quote inside a text, dotted font properties, a set value and a timer
// among the controls. What it leaves out matters too: the label names no font and the timer no
// interval.
constexpr std::string_view Layout = R"(object okno: TOkno
  Caption = 'Próba ''1'''
  ClientWidth = 120
  ClientHeight = 90
  Color = clBtnFace
  OnShow = Shown
  object Ramka: TPanel
    Left = 5
    Top = 6
    Width = 100
    Height = 50
    Color = clHighlightText
    object Opcja: TCheckBox
      Left = 2
      Top = 3
      Width = 60
      Height = 17
      Caption = 'Żółw'
      Checked = True
      Hint = 'Podpowiedź'
      OnMouseDown = Pressed
    end
  end
  object Link: TLabel
    Left = 1
    Top = 70
    Width = 60
    Height = 13
    Font.Color = clBlue
    Font.Style = [fsUnderline]
    Cursor = crHandPoint
  end
  object Zegar: TTimer
    Enabled = False
    OnTimer = Ticked
  end
end
)";

// The handlers keep a reference to the log, so it must outlive the form they are attached to; the
// tests declare it before the form for that reason.
TFormHandlers Handlers(std::vector<std::string>& log)
{
    TFormHandlers handlers;
    handlers.Notify["Shown"] = [&log](TObject*) { log.push_back("shown"); };
    handlers.Notify["Ticked"] = [&log](TObject*) { log.push_back("ticked"); };
    handlers.Mouse["Pressed"] = [&log](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("pressed"); };
    return handlers;
}

TEST(FormLoader, BuildsTheFormItsControlsAndTheirHandlers)
{
    std::vector<std::string> log;
    TForm form(nullptr);
    LoadFormLayout(form, Layout, Handlers(log));

    EXPECT_EQ(form.Name, "okno");
    EXPECT_EQ(form.Caption(), "Próba '1'");
    EXPECT_EQ(form.ClientWidth(), 120);
    EXPECT_EQ(form.ClientHeight(), 90);

    auto* frame = FindComponent<TPanel>(form, "Ramka");
    auto* option = FindComponent<TCheckBox>(form, "Opcja");
    // Nesting in the text decides the parent, yet the form owns the control at any depth.
    EXPECT_EQ(option->Parent(), frame);
    EXPECT_EQ(option->Owner(), &form);
    // Left 2 and Width 60 give a right edge of 62, Top 3 and Height 17 a bottom of 20, relative to
    // the panel.
    EXPECT_EQ(option->BoundsRect(), Rect(2, 3, 62, 20));
    EXPECT_TRUE(option->Checked());
    EXPECT_EQ(option->Caption(), "Żółw");
    EXPECT_EQ(option->Hint, "Podpowiedź");
    EXPECT_EQ(option->Color(), clHighlightText) << "a check box shows its parent's colour";

    auto* link = FindComponent<TLabel>(form, "Link");
    EXPECT_EQ(link->Font().Color, clBlue);
    EXPECT_EQ(link->Font().Style, fsUnderline);
    // Setting the colour and style alone leaves the rest of the form's font in place.
    EXPECT_EQ(link->Font().Name, form.Font().Name);
    EXPECT_EQ(link->Cursor(), crHandPoint);

    auto* timer = FindComponent<TTimer>(form, "Zegar");
    EXPECT_FALSE(timer->Enabled());
    // The layout sets no interval, so this is the timer's default.
    EXPECT_EQ(timer->Interval(), 1000u);

    form.Show();
    option->MouseDown(mbLeft, ssLeft, 1, 1);
    // The timer is disabled, so its handler is called directly.
    timer->OnTimer(timer);
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "pressed", "ticked"}));
    // The name exists but belongs to a label, and asking for the wrong type must throw.
    EXPECT_THROW(FindComponent<TCheckBox>(form, "Link"), Exception);
}

struct BrokenLayout {
    const char* Name;
    const char* Text;
    const char* Message;
};

class FormLoaderRefuses : public testing::TestWithParam<BrokenLayout> {};

TEST_P(FormLoaderRefuses, NamingTheLine)
{
    std::vector<std::string> log;
    TForm form(nullptr);
    try {
        LoadFormLayout(form, GetParam().Text, Handlers(log));
        // Without this, a layout that loads without complaint would pass unnoticed.
        FAIL() << "accepted";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, GetParam().Message);
    }
}

// Lines count from 1, and a layout that stops too early is reported at its last line. Checked is a
// known property that a form lacks, so its message differs from that for Colour, which is not
// known at all.
INSTANTIATE_TEST_SUITE_P(
    Faults, FormLoaderRefuses,
    testing::Values(
        BrokenLayout{"empty", "  \n", "Form layout, line 1: the layout is empty"},
        BrokenLayout{"no_end", "object a: TForm\n  Left = 1\n", "Form layout, line 2: the layout ends inside object a"},
        BrokenLayout{"unknown_class", "object a: TForm\nobject b: TButton\nend\nend\n",
                     "Form layout, line 2: unknown class TButton"},
        BrokenLayout{"unknown_property", "object a: TForm\n  Colour = 1\nend\n",
                     "Form layout, line 2: unknown property Colour"},
        BrokenLayout{"property_of_other_class", "object a: TForm\n  Checked = True\nend\n",
                     "Form layout, line 2: no property Checked on a"},
        BrokenLayout{"bad_number", "object a: TForm\n  Left = 1x2\nend\n", "Form layout, line 2: not a number: 1x2"},
        BrokenLayout{"text_for_number", "object a: TForm\n  Left = 'x'\nend\n",
                     "Form layout, line 2: Left needs a number"},
        BrokenLayout{"open_quote", "object a: TForm\n  Caption = 'x\nend\n",
                     "Form layout, line 2: a text without its closing quote"},
        BrokenLayout{"unknown_handler", "object a: TForm\n  OnShow = Missing\nend\n",
                     "Form layout, line 2: no handler Missing for OnShow"},
        BrokenLayout{"unknown_value", "object a: TForm\n  Cursor = crCross\nend\n",
                     "Form layout, line 2: unknown value for Cursor: crCross"},
        BrokenLayout{"control_in_timer", "object a: TForm\nobject t: TTimer\nobject b: TLabel\nend\nend\nend\n",
                     "Form layout, line 3: b lies in t, which holds no controls"},
        BrokenLayout{"trailing_text", "object a: TForm\nend\nobject b: TForm\n",
                     "Form layout, line 3: text after the form's end"}),
    CaseName());

}  // namespace
