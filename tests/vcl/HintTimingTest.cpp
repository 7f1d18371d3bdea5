/*
 * Plays timed pointer and key events to a form on the headless backend and checks which hint tips
 * appear, where, and from when to when. A case holds a script of steps and the tips it should
 * produce; TipsSeen queues the script, runs the application and turns the recorded tooltips back
 * into Tip values. The backend keeps a tooltip as a picture, so its text is found by drawing the
 * known hints and comparing pixels. Times in the cases are milliseconds after Start.
 */
#include "platform/vcl/controls/HintTimer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/vcl/controls/Application.h"
#include "platform/vcl/controls/ClassicLook.h"
#include "platform/vcl/controls/ExtCtrls.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/HintWindow.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "tests/CaseName.h"
#include "tests/backend/BackendTestSupport.h"
#include "tests/support/ClockScope.h"
#include "tests/support/HeadlessApplication.h"

namespace {

using backend::Event;

constexpr std::int64_t Start = ClockScope::StartMs;

// The four texts must differ, because a tip is told apart by its picture alone.
const AnsiString PictureHint = "Wybór obrazka na tapetę za pomocą dwukrotnego kliknięcia";
const AnsiString CalendarHint = "Wyświetlanie kalendarza";
const AnsiString SizeHint = "Ustal rozmiar kalendarza";
const AnsiString QuietHint = "Dostosuj wielkość obrazka do pulpitu";

// A form as narrow as the main window, in a font of its own: a wide panel, a check box, a group box holding
// a radio button without a hint of its own, and a check box whose hint is switched off.
class HintedForm : public TForm {
public:
    explicit HintedForm(TComponent* owner) : TForm(owner)
    {
        SetBounds(0, 0, 115, 216);
        TFont font;
        font.Name = "Arial";
        font.Height = -14;
        // The tip is expected in this font, so HintShownBy has to draw its candidates with the
        // same one.
        SetFont(font);
        Place(picture, this, Rect(6, 6, 106, 86), PictureHint);
        Place(calendar, this, Rect(6, 100, 106, 117), CalendarHint);
        Place(size, this, Rect(6, 120, 106, 170), SizeHint);
        // These bounds are relative to the group box: on the form the button covers columns 14 to
        // 70 and rows 136 to 152, which puts onSmall on it and onSizeOnly beside it.
        Place(small, size, Rect(8, 16, 65, 33), "");
        Place(quiet, this, Rect(6, 180, 106, 197), QuietHint);
        quiet->ShowHint = false;
    }

    // The controls are created before the constructor's body runs, so Place finds them ready.
    TPanel* picture = new TPanel(this);
    TCheckBox* calendar = new TCheckBox(this);
    TGroupBox* size = new TGroupBox(this);
    TRadioButton* small = new TRadioButton(this);
    TCheckBox* quiet = new TCheckBox(this);

private:
    static void Place(TControl* control, TWinControl* parent, const TRect& bounds, const AnsiString& hint)
    {
        control->SetParent(parent);
        // SetBounds takes a size, not a far corner: Rect(6, 6, 106, 86) becomes 100 by 80.
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        control->Hint = hint;
    }
};

// Points of the form's client area.
constexpr TPoint onPicture{20, 30};
constexpr TPoint elsewhereOnPicture{60, 50};
constexpr TPoint onCalendar{20, 105};
constexpr TPoint onSmall{19, 141};     // the radio button in the group box
constexpr TPoint onSizeOnly{90, 160};  // the group box beside its radio button
constexpr TPoint onQuiet{20, 185};
constexpr TPoint gap{110, 95};  // the form itself, which has no hint

Event At(Event::Type kind, TPoint point) { return {.Kind = kind, .X = point.X, .Y = point.Y}; }
Event Move(TPoint point) { return At(Event::Type::MouseMove, point); }
Event Press(TPoint point) { return At(Event::Type::MouseDown, point); }
Event Release(TPoint point) { return At(Event::Type::MouseUp, point); }
const Event leave{.Kind = Event::Type::MouseLeave};
const Event key{.Kind = Event::Type::KeyDown, .Pressed = backend::Key::Down};
const Event expose{.Kind = Event::Type::Expose};
// Turned over the picture, so that the pointer stays on its control and the wheel alone can be
// what hides the tip.
const Event wheel{.Kind = Event::Type::MouseWheel, .X = onPicture.X, .Y = onPicture.Y, .WheelSteps = -1};

struct Step {
    Event Input;
    std::int64_t AtMs;  // after the start
};

// A tip as the user sees it: whose hint, where the pointer rested, and when it came and went (after the
// start).
struct Tip {
    AnsiString Text;
    TPoint Pointer;
    std::int64_t ShownAtMs = 0;
    // Empty if the tip was still showing when the run ended.
    std::optional<std::int64_t> HiddenAtMs;

    bool operator==(const Tip& other) const
    {
        return Text == other.Text && Pointer.X == other.Pointer.X && Pointer.Y == other.Pointer.Y &&
               ShownAtMs == other.ShownAtMs && HiddenAtMs == other.HiddenAtMs;
    }
    // Found by GoogleTest through the argument's type, so a failed comparison prints readable
    // tips.
    friend void PrintTo(const Tip& tip, std::ostream* out)
    {
        *out << "{\"" << tip.Text << "\" at " << tip.Pointer.X << "," << tip.Pointer.Y << " from " << tip.ShownAtMs
             << " to " << (tip.HiddenAtMs ? std::to_string(*tip.HiddenAtMs) : "never") << "}";
    }
};

struct HintCase {
    const char* Name;
    std::vector<Step> Script;
    std::vector<Tip> Expected;

    friend void PrintTo(const HintCase& c, std::ostream* out) { *out << c.Name; }
};

bool SamePicture(const TBitmap& picture, const backend::HeadlessBackend::KeptFrame& frame)
{
    // Sizes are compared first, which also keeps the loops below within both pictures.
    if (picture.Width() != frame.Width || picture.Height() != frame.Height)
        return false;
    for (int y = 0; y < frame.Height; ++y)
        for (int x = 0; x < frame.Width; ++x)
            if (picture.ScanLine(y)[x] != frame.At(x, y))
                return false;
    return true;
}

// Whose hint the frame shows, in the classic look and the form's font; empty for none of them.
AnsiString HintShownBy(const backend::HeadlessBackend::KeptFrame& frame, const TFont& font)
{
    // QuietHint is among the candidates although it should not appear, so that a tip shown by
    // mistake is reported under its own text and not as an empty one.
    for (const AnsiString& text : {PictureHint, CalendarHint, SizeHint, QuietHint}) {
        TBitmap picture;
        ClassicLook::DrawTooltip(picture, text, font);
        if (SamePicture(picture, frame))
            return text;
    }
    return {};
}

class HintTimingTest : public testing::TestWithParam<HintCase> {
protected:
    // Runs the form through the script; the run ends once nothing is left to come.
    std::vector<Tip> TipsSeen()
    {
        HintedForm* form = nullptr;
        Application->CreateForm(form);
        // A copy, so that recognising the pictures after the run does not depend on the form.
        const TFont font = form->Font();
        for (const Step& step : GetParam().Script)
            window->PushEvent(step.Input, Start + step.AtMs);
        Application->Run();
        std::vector<Tip> tips;
        for (const auto& shown : window->Tooltips()) {
            // A tip that was not hidden stays without a time instead of getting a made-up one.
            const std::optional<std::int64_t> hidden =
                shown.HiddenAtMs ? std::optional(*shown.HiddenAtMs - Start) : std::nullopt;
            // The tip's top lies PointerHeight below the point where the pointer rested, so
            // subtracting that gives back the pointer's own position.
            tips.push_back({HintShownBy(shown.Frame, font),
                            {shown.ClientX, shown.ClientY - THintWindow::PointerHeight},
                            shown.ShownAtMs - Start,
                            hidden});
        }
        return tips;
    }

    // The order of these three matters: the clock is in place before the application starts and
    // outlasts it, and the window pointer is taken from an application that already exists.
    const ClockScope clock;
    const HeadlessApplication application_;
    backend::HeadlessBackend* const window = &application_.Backend();
};

TEST_P(HintTimingTest, TipsComeAndGoAsTheFrameworkTimesThem) { EXPECT_EQ(TipsSeen(), GetParam().Expected); }

// A move at 100 shows the tip 500 ms later, at 600, and it goes 2500 ms after that, at 3100. Once
// leaving a control has hidden a tip, the next comes after 50 ms if the pointer arrives within 500
// ms: arriving at 1499 after hiding at 1000 gives 1549, while arriving at 1500 means the full
// wait, until 2000. A tip that timed out or was ended by a press grants no such shortcut, so
// arriving at 3200 after a timeout at 3100 shows the next at 3700.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintTimingTest,
    testing::Values(
        // After its time a tip goes, and does not come back while the pointer stays on the control.
        HintCase{"Resting500MsShowsTheTipFor2500Ms",
                 {{Move(onPicture), 100}, {Move(elsewhereOnPicture), 3500}},
                 {{PictureHint, onPicture, 600, 3100}}},
        HintCase{"EveryMoveStartsTheWaitAgain",
                 {{Move(onPicture), 100}, {Move(elsewhereOnPicture), 400}, {Move(onPicture), 800}},
                 {{PictureHint, onPicture, 1300, 3800}}},
        HintCase{"AShownTipStaysPutWhileThePointerMovesOnItsControl",
                 {{Move(onPicture), 100}, {Move(elsewhereOnPicture), 1000}},
                 {{PictureHint, onPicture, 600, 3100}}},
        HintCase{"RepaintingTheWindowLeavesTheTip",
                 {{Move(onPicture), 100}, {expose, 1000}},
                 {{PictureHint, onPicture, 600, 3100}}},
        HintCase{"LeavingTheControlBeforeTheTimeShowsNothing", {{Move(onPicture), 100}, {Move(gap), 599}}, {}},
        HintCase{"LeavingTheControlHidesTheTip",
                 {{Move(onPicture), 100}, {Move(gap), 1000}},
                 {{PictureHint, onPicture, 600, 1000}}},
        // After a press the pointer must rest anew, for the full time.
        HintCase{"APressHidesTheTip",
                 {{Move(onPicture), 100},
                  {Press(onPicture), 1000},
                  {Release(onPicture), 1100},
                  {Move(elsewhereOnPicture), 1200}},
                 {{PictureHint, onPicture, 600, 1000}, {PictureHint, elsewhereOnPicture, 1700, 4200}}},
        HintCase{"AKeyHidesTheTip", {{Move(onPicture), 100}, {key, 1000}}, {{PictureHint, onPicture, 600, 1000}}},
        HintCase{"TheWheelHidesTheTip", {{Move(onPicture), 100}, {wheel, 1000}}, {{PictureHint, onPicture, 600, 1000}}},
        HintCase{"ThePointerLeavingTheWindowHidesTheTip",
                 {{Move(onPicture), 100}, {leave, 1000}},
                 {{PictureHint, onPicture, 600, 1000}}},
        HintCase{"NoTipWhileAButtonIsHeld", {{Press(onPicture), 100}, {Move(elsewhereOnPicture), 200}}, {}},
        HintCase{"TheNextControlsTipShowsAtOnce",
                 {{Move(onPicture), 100}, {Move(onCalendar), 1000}},
                 {{PictureHint, onPicture, 600, 1000}, {CalendarHint, onCalendar, 1050, 3550}}},
        HintCase{"AtOnceAcrossAGapCrossedWithin500Ms",
                 {{Move(onPicture), 100}, {Move(gap), 1000}, {Move(onCalendar), 1499}},
                 {{PictureHint, onPicture, 600, 1000}, {CalendarHint, onCalendar, 1549, 4049}}},
        HintCase{"AfterASlowerCrossingTheFullWait",
                 {{Move(onPicture), 100}, {Move(gap), 1000}, {Move(onCalendar), 1500}},
                 {{PictureHint, onPicture, 600, 1000}, {CalendarHint, onCalendar, 2000, 4500}}},
        HintCase{"AfterATipTimedOutTheFullWait",
                 {{Move(onPicture), 100}, {Move(onCalendar), 3200}},
                 {{PictureHint, onPicture, 600, 3100}, {CalendarHint, onCalendar, 3700, 6200}}},
        HintCase{"APressEndsTheQuickShowing",
                 {{Move(onPicture), 100},
                  {Move(gap), 1000},
                  {Press(gap), 1100},
                  {Release(gap), 1150},
                  {Move(onCalendar), 1200}},
                 {{PictureHint, onPicture, 600, 1000}, {CalendarHint, onCalendar, 1700, 4200}}},
        // The radio button has no hint of its own, so its group box's shows, and stays on moving between them.
        HintCase{"AControlWithoutAHintShowsThatOfTheControlItLiesIn",
                 {{Move(onSmall), 100}, {Move(onSizeOnly), 1000}},
                 {{SizeHint, onSmall, 600, 3100}}},
        HintCase{"AControlWithShowHintOffShowsNoTip",
                 {{Move(onQuiet), 100}, {Move(onPicture), 1000}, {Move(onQuiet), 2000}},
                 {{PictureHint, onPicture, 1500, 2000}}}),
    CaseName());

}  // namespace
