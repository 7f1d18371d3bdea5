#include "platform/vcl/controls/MessageForm.h"

#include <gtest/gtest.h>

#include "platform/backend/HeadlessBackend.h"
#include "platform/base/Clock.h"
#include "platform/vcl/controls/Application.h"
#include "platform/vcl/controls/Buttons.h"
#include "platform/vcl/controls/ExtCtrls.h"
#include "platform/vcl/controls/TextWrap.h"
#include "platform/vcl/graphics/TextRenderer.h"
#include "tests/CaseName.h"
#include "tests/support/ClockScope.h"
#include "tests/support/HeadlessApplication.h"
#include "tests/support/ShownMessages.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using backend::Event;
using backend::Key;
using backend::MessageKind;
using Box = backend::HeadlessBackend::ShownBox;

constexpr std::int64_t Start = ClockScope::StartMs;
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

bool IsInk(std::uint32_t pixel) { return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 3 * 96; }

class MessageBoxTest : public testing::Test {
protected:
    MessageBoxTest() { window->SetScreen({ScreenWidth, ScreenHeight}); }

    // Shows the box with no one to answer it, so that it closes at once, and gives it as the screen showed it.
    Box Shown(const AnsiString& title, const AnsiString& text, MessageKind kind = MessageKind::Error)
    {
        testing::internal::CaptureStderr();
        Application->ShowMessageBox(title, text, kind);
        logged_ = testing::internal::GetCapturedStderr();
        return window->Boxes().back();
    }

    const ClockScope clock_;
    const HeadlessApplication application_;
    backend::HeadlessBackend* const window = &application_.Backend();
    std::string logged_;
};

// The cases of the layout: a short text, a long word that must be broken, a title that names a picture.
struct LayoutCase {
    const char* Name;
    AnsiString Title;
    AnsiString Text;
    int Scale;

    friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.Name; }
};

const AnsiString longWord(300, 'W');
const AnsiString longPicture = "Pulvane - " + AnsiString(56, 'g') + ".jpg";  // a name of 60 characters

class MessageBoxLayout : public MessageBoxTest, public testing::WithParamInterface<LayoutCase> {};

// At scale 2 the screen is twice as large each way, as a screen of high density is, so that the box is laid out
// as at scale 1 and shown twice as large.
TEST_P(MessageBoxLayout, FitsTheWorkAreaShowsItsTitleWholeAndItsOkButtonBelowTheText)
{
    const int scale = GetParam().Scale;
    const int screenWidth = ScreenWidth * scale;
    const int screenHeight = ScreenHeight * scale;
    window->SetScreen({screenWidth, screenHeight});
    window->SetScale(scale);
    const Box box = Shown(GetParam().Title, GetParam().Text);
    const TMessageForm form(GetParam().Title, GetParam().Text, ClassicLook::MessageIcon::Error, window->WorkArea());

    EXPECT_EQ(box.Title, GetParam().Title) << "the title is whole";
    EXPECT_FALSE(box.Open);
    EXPECT_EQ(box.Frame.Width, form.Width() * scale);
    EXPECT_EQ(box.Frame.Height, form.Height() * scale);
    const int titleNeeds = MeasureText(TMessageForm::TitleFont(), GetParam().Title).Width + TMessageForm::TitleBarRoom;
    EXPECT_GE(form.Width(), titleNeeds) << "a window manager has room for the whole title";
    EXPECT_LE(form.Width(), std::max(ScreenWidth * 2 / 3, titleNeeds)) << "no wider than its limit";
    EXPECT_GE(box.Left, 0);
    EXPECT_GE(box.Top, 0);
    EXPECT_LE(box.Left + box.Frame.Width, screenWidth);
    EXPECT_LE(box.Top + box.Frame.Height, screenHeight);

    // The OK button is centred across the box, its margin below it, under the text and the icon.
    const TButton& ok = *form.OK;
    EXPECT_EQ(ok.Caption(), "OK");
    EXPECT_LE(std::abs(ok.Left() * 2 + ok.Width() - form.Width()), 1);
    EXPECT_EQ(ok.Top() + ok.Height() + TMessageForm::Margin, form.Height());
    EXPECT_GE(ok.Top(), form.Text->Top() + form.Text->Height());
    EXPECT_GE(ok.Top(), form.Icon->Top() + form.Icon->Height());
    EXPECT_LE(form.Text->Left() + form.Text->Width() + TMessageForm::Margin, form.Width());
    // The default button's dark frame, and the error icon's red, each drawn as blocks of the scale.
    const auto at = [&](int x, int y) { return box.Frame.At(x * scale, y * scale); };
    EXPECT_EQ(at(ok.Left(), ok.Top()), ColorToPixel(cl3DDkShadow));
    EXPECT_EQ(box.Frame.At(ok.Left() * scale + scale - 1, ok.Top() * scale + scale - 1), ColorToPixel(cl3DDkShadow));
    EXPECT_EQ(at(TMessageForm::Margin + 8, TMessageForm::Margin + 16), ColorToPixel(clRed));
    EXPECT_EQ(at(TMessageForm::Margin + 15, TMessageForm::Margin + 15), ColorToPixel(clWhite));

    // The text's glyphs are drawn at the scale: each ink row of the box is one of `scale` alike.
    int inkRows = 0;
    for (int y = form.Text->Top() * scale; y < (form.Text->Top() + form.Text->Height()) * scale; ++y) {
        bool ink = false;
        for (int x = form.Text->Left() * scale; x < (form.Text->Left() + form.Text->Width()) * scale; ++x)
            ink = ink || IsInk(box.Frame.At(x, y));
        inkRows += ink ? 1 : 0;
    }
    EXPECT_GT(inkRows, 0) << "the text is drawn";
    EXPECT_EQ(inkRows % scale, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageBoxLayout,
                         testing::Values(LayoutCase{"ShortTextAtOne", "Pulvane", "Error write register value", 1},
                                         LayoutCase{"ShortTextAtTwo", "Pulvane", "Error write register value", 2},
                                         LayoutCase{"LongWordAtOne", "Pulvane", longWord, 1},
                                         LayoutCase{"LongWordAtTwo", "Pulvane", longWord, 2},
                                         LayoutCase{"PictureNameAtOne", longPicture, "Premature end of JPEG file.", 1},
                                         LayoutCase{"PictureNameAtTwo", longPicture, "Premature end of JPEG file.", 2}),
                         CaseName());

TEST_F(MessageBoxTest, TextIsWrappedAtSpacesAndALongWordWhereItMust)
{
    const backend::ScreenArea area{0, 0, 600, 400};
    AnsiString sentence;
    for (int word = 0; word < 40; ++word)
        sentence += (word > 0 ? " " : "") + AnsiString("słowo") + std::to_string(word);
    const TMessageForm spaced("Pulvane", sentence, ClassicLook::MessageIcon::Information, area);
    const TMessageForm unspaced("Pulvane", longWord, ClassicLook::MessageIcon::Information, area);
    for (const TMessageForm* form : {&spaced, &unspaced}) {
        EXPECT_LE(form->Width(), 400);
        EXPECT_GT(form->Text->Height(), 2 * MeasureText(form->Text->Font(), "W").Height) << "on several lines";
    }
    const std::vector<AnsiString> lines = WrapText(sentence, spaced.Text->Font(), spaced.Text->Width());
    AnsiString joined;
    for (const AnsiString& line : lines) {
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, sentence) << "broken at spaces only";
    AnsiString rejoined;
    for (const AnsiString& line : WrapText(longWord, unspaced.Text->Font(), unspaced.Text->Width()))
        rejoined += line;
    EXPECT_EQ(rejoined, longWord);
}

// A name too long for any screen keeps the title's start and the picture's extension, and the box fits.
TEST_F(MessageBoxTest, ATitleWiderThanTheScreenLosesTheMiddleOfTheNameAndKeepsItsExtension)
{
    const AnsiString title = "Pulvane - " + AnsiString(400, 'n') + "ą.jpeg";
    const Box box = Shown(title, "Premature end of JPEG file.");
    EXPECT_LE(box.Frame.Width, ScreenWidth);
    EXPECT_EQ(box.Title.substr(0, 12), "Pulvane - nn");
    EXPECT_EQ(box.Title.substr(box.Title.size() - 5), ".jpeg");
    EXPECT_NE(box.Title.find("\u2026"), AnsiString::npos);
    EXPECT_LE(MeasureText(TMessageForm::TitleFont(), box.Title).Width + TMessageForm::TitleBarRoom, ScreenWidth);
    EXPECT_EQ(window->Messages().back().Title, title) << "the record keeps the title as it was given";
}

TEST_F(MessageBoxTest, EveryBoxIsWrittenOnceToTheLogAndTheInformationBoxHasItsIcon)
{
    const Box box = Shown("Pulvane", "Zapisano", MessageKind::Information);
    EXPECT_EQ(logged_, "pulvane: Zapisano\n");
    EXPECT_EQ(box.Frame.At(TMessageForm::Margin + 15, TMessageForm::Margin + 8), ColorToPixel(clBlue));

    testing::internal::CaptureStderr();
    Application->ShowException(Exception("Premature end of JPEG file"), "broken.jpg");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "pulvane: broken.jpg: Premature end of JPEG file.\n");
    EXPECT_EQ(window->Boxes().back().Title, "Pulvane - broken.jpg");

    testing::internal::CaptureStderr();
    ShowMessage("Error write register value");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "pulvane: Error write register value\n");
}

// What closes the box, given to it 3 s after it opened; until then it stays open.
struct ClosingCase {
    const char* Name;
    std::vector<Event> Input;  // in the box, in its client coordinates; (-1, -1) stands for the OK button
    bool Closes;

    friend void PrintTo(const ClosingCase& c, std::ostream* out) { *out << c.Name; }
};

class MessageBoxClosing : public MessageBoxTest, public testing::WithParamInterface<ClosingCase> {};

TEST_P(MessageBoxClosing, ClosesOnlyByItsKeysItsCloseBoxAndItsButton)
{
    window->SetScale(2);
    const TMessageForm form("Pulvane", "Error write register value", ClassicLook::MessageIcon::Information,
                            window->WorkArea());
    const TButton& ok = *form.OK;
    for (Event event : GetParam().Input) {
        event.InBox = true;
        if (event.X < 0) {
            event.X = ok.Left() + ok.Width() / 2;
            event.Y = ok.Top() + ok.Height() / 2;
        }
        window->PushEvent(event, Start + 3000);
    }
    // What still closes the box afterwards, so that the test ends.
    window->PushEvent({.Kind = Event::Type::KeyDown, .Pressed = Key::Escape, .InBox = true}, Start + 9000);
    testing::internal::CaptureStderr();
    ShowMessage("Error write register value");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Clock::NowMs(), Start + (GetParam().Closes ? 3000 : 9000));
    EXPECT_FALSE(window->Boxes().back().Open);
}

Event Pressed(Key key) { return {.Kind = Event::Type::KeyDown, .Pressed = key}; }
Event OnOk(Event::Type kind) { return {.Kind = kind, .X = -1, .Y = -1}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxClosing,
    testing::Values(ClosingCase{"Enter", {Pressed(Key::Enter)}, true},
                    ClosingCase{"Space", {Pressed(Key::Space)}, true},
                    ClosingCase{"Escape", {Pressed(Key::Escape)}, true},
                    ClosingCase{"CloseBox", {Event{.Kind = Event::Type::Quit}}, true},
                    ClosingCase{"ClickOnOk", {OnOk(Event::Type::MouseDown), OnOk(Event::Type::MouseUp)}, true},
                    ClosingCase{"PressOnOkReleasedOnTheText",
                                {OnOk(Event::Type::MouseDown), Event{.Kind = Event::Type::MouseMove, .X = 60, .Y = 20},
                                 Event{.Kind = Event::Type::MouseUp, .X = 60, .Y = 20}},
                                false},
                    ClosingCase{"ClickOnTheText",
                                {Event{.Kind = Event::Type::MouseDown, .X = 60, .Y = 20},
                                 Event{.Kind = Event::Type::MouseUp, .X = 60, .Y = 20}},
                                false},
                    ClosingCase{"OtherKey", {Pressed(Key::Down)}, false}),
    CaseName());

// While the box is open the form's timer waits; it goes on once the box is closed.
TEST_F(MessageBoxTest, TheMainFormsTimersWaitWhileTheBoxIsOpen)
{
    class TimedForm : public TForm {
    public:
        explicit TimedForm(TComponent* owner) : TForm(owner)
        {
            SetBounds(0, 0, 50, 40);
            timer->OnTimer = [this](TObject*) {
                Ticks.push_back(Clock::NowMs() - Start);
                if (Ticks.size() == 1)
                    ShowMessage("Error write register value");
                if (Ticks.size() == 3)
                    Close();
            };
        }
        std::vector<std::int64_t> Ticks;
        TTimer* timer = new TTimer(this);
    };
    window->PushEvent({.Kind = Event::Type::KeyDown, .Pressed = Key::Enter, .InBox = true}, Start + 5000);
    TimedForm* form = nullptr;
    Application->CreateForm(form);
    testing::internal::CaptureStderr();
    const std::vector<std::int64_t>& ticks = form->Ticks;
    std::vector<std::int64_t> seen;
    form->OnDestroy = [&](TObject*) { seen = ticks; };
    Application->Run();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], 1000);
    EXPECT_GE(seen[1], 5000) << "no tick while the box was open";
}

// A user who lets go of the mouse button on the main window while the box is open: the headless backend
// itself answers a box only with input for the box.
class ReleaseDuringTheBox : public backend::HeadlessBackend {
public:
    explicit ReleaseDuringTheBox(Event release) : release_(release) {}
    std::optional<Event> WaitEvent(std::optional<std::int64_t> deadlineMs) override
    {
        if (!Boxes().empty() && Boxes().back().Open && release_)
            return std::exchange(release_, std::nullopt);
        return HeadlessBackend::WaitEvent(deadlineMs);
    }

private:
    std::optional<Event> release_;
};

// A button held on the main window when a box opens is let go by the release that comes while the box is
// open, so that it is not left pressed once the box has closed.
TEST(MessageBoxInput, AButtonHeldWhenTheBoxOpensIsLetGoByTheReleaseMeanwhile)
{
    class HeldForm : public TForm {
    public:
        explicit HeldForm(TComponent* owner) : TForm(owner)
        {
            SetBounds(0, 0, 50, 40);
            button->SetParent(this);
            button->SetBounds(10, 10, 20, 20);
            timer->OnTimer = [this](TObject*) {
                PressedWhenTheBoxOpens = button->Pressed();
                ShowMessage("Error write register value");
                PressedAfterTheBox = button->Pressed();
                Close();
            };
        }
        TSpeedButton* button = new TSpeedButton(this);
        TTimer* timer = new TTimer(this);
        bool PressedWhenTheBoxOpens = false;
        bool PressedAfterTheBox = true;
    };
    const ClockScope clock;
    const HeadlessApplication application(
        std::make_unique<ReleaseDuringTheBox>(Event{.Kind = Event::Type::MouseUp, .X = 20, .Y = 20}));
    backend::HeadlessBackend& window = application.Backend();
    window.PushEvent({.Kind = Event::Type::MouseDown, .X = 20, .Y = 20}, Start + 500);
    window.PushEvent({.Kind = Event::Type::KeyDown, .Pressed = Key::Enter, .InBox = true}, Start + 2000);
    HeldForm* form = nullptr;
    Application->CreateForm(form);
    bool pressedWhenTheBoxOpens = false;
    bool pressedAfterTheBox = true;
    form->OnDestroy = [&](TObject*) {
        pressedWhenTheBoxOpens = form->PressedWhenTheBoxOpens;
        pressedAfterTheBox = form->PressedAfterTheBox;
    };
    testing::internal::CaptureStderr();
    Application->Run();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(pressedWhenTheBoxOpens);
    EXPECT_FALSE(pressedAfterTheBox);
}

}  // namespace
