#include "platform/vcl/controls/Application.h"

#include <gtest/gtest.h>

#include "platform/backend/HeadlessBackend.h"
#include "platform/base/Clock.h"
#include "platform/vcl/controls/ExtCtrls.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "tests/CaseName.h"
#include "tests/support/ClockScope.h"
#include "tests/support/HeadlessApplication.h"
#include "tests/support/ShownMessages.h"

#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

namespace {

constexpr std::int64_t Start = ClockScope::StartMs;

// A form whose timer ticks are logged with the clock's time, and which closes on the fourth tick.
class CountingForm : public TForm {
public:
    explicit CountingForm(TComponent* owner) : TForm(owner)
    {
        SetCaption("Licznik");
        SetBounds(0, 0, 50, 40);
        OnCreate = [this](TObject*) { Log.push_back("create"); };
        OnShow = [this](TObject*) {
            Log.push_back("show");
            timer->SetEnabled(true);
        };
        OnDestroy = [this](TObject*) { Log.push_back("destroy"); };
        timer->SetEnabled(false);
        timer->OnTimer = [this](TObject*) {
            Log.push_back("tick at " + std::to_string(Clock::NowMs() - Start));
            if (++ticks == 4)
                Close();
        };
        box->SetParent(this);
        box->SetBounds(0, 0, 50, 20);
        box->OnClick = [](TObject*) { throw Exception("Nie da się"); };
    }

    static inline std::vector<std::string> Log;
    TTimer* timer = new TTimer(this);
    TCheckBox* box = new TCheckBox(this);
    int ticks = 0;
};

class ApplicationLoop : public testing::Test {
protected:
    // The log of a form left alone until its fourth tick closes it.
    const std::vector<std::string> ranToTheEnd = {"create",       "show",         "tick at 1000", "tick at 2000",
                                                  "tick at 3000", "tick at 4000", "destroy"};

    ApplicationLoop() { CountingForm::Log.clear(); }

    const ClockScope clock_;
    const HeadlessApplication application_;
    backend::HeadlessBackend* const window = &application_.Backend();
    const ShownMessages shown_{*window};
};

TEST_F(ApplicationLoop, RunsHandlersAndTimersOnTheClockUntilTheFormCloses)
{
    CountingForm* form = nullptr;
    Application->CreateForm(form);
    EXPECT_EQ(CountingForm::Log, (std::vector<std::string>{"create"}));
    // Clicks at 1.5 s: the check box toggles, then its handler fails; the error is shown and the loop goes on.
    window->PushEvent({backend::Event::Type::MouseDown, 5, 5}, Start + 1500);
    window->PushEvent({backend::Event::Type::MouseUp, 5, 5}, Start + 1500);
    Application->Run();

    EXPECT_EQ(CountingForm::Log, ranToTheEnd);
    const auto boxes = shown_.All();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Nie da się.");
    EXPECT_EQ(boxes[0].Title, Application->Title);
    EXPECT_EQ(boxes[0].Kind, backend::MessageKind::Error);
    EXPECT_EQ(window->Window().Title, "Licznik");
    EXPECT_EQ(window->Window().ClientWidth, 50);
    EXPECT_FALSE(window->Window().Open);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(ApplicationLoop, TheCloseBoxEndsTheLoopAndTheLastFrameShowsTheForm)
{
    CountingForm* form = nullptr;
    Application->CreateForm(form);
    window->PushEvent({backend::Event::Type::Quit}, Start + 500);
    Application->Run();
    EXPECT_EQ(CountingForm::Log, (std::vector<std::string>{"create", "show", "destroy"}))
        << "no tick before the close at 0.5 s";
    EXPECT_EQ(window->LastFrame().Width, 50);
    EXPECT_EQ(window->LastFrame().Height, 40);
    EXPECT_EQ(window->LastFrame().At(45, 35), ColorToPixel(clBtnFace));
}

// Errors that are not the framework's own reach the loop too: from the window's backend, from the library when
// memory or threads run out. Each is shown as the framework's errors are, and the loop goes on to its end.
struct ForeignError {
    const char* Name;
    std::function<void()> Raise;
    AnsiString Shown;

    friend void PrintTo(const ForeignError& c, std::ostream* out) { *out << c.Name; }
};

class ForeignErrors : public ApplicationLoop, public testing::WithParamInterface<ForeignError> {};

TEST_P(ForeignErrors, AreShownInTheErrorBoxAndTheLoopGoesOn)
{
    CountingForm* form = nullptr;
    Application->CreateForm(form);
    form->box->OnClick = [](TObject*) { GetParam().Raise(); };
    window->PushEvent({backend::Event::Type::MouseDown, 5, 5}, Start + 1500);
    window->PushEvent({backend::Event::Type::MouseUp, 5, 5}, Start + 1500);
    Application->Run();

    EXPECT_EQ(CountingForm::Log, ranToTheEnd);
    EXPECT_EQ(shown_.Errors(), (std::vector<std::string>{GetParam().Shown}));
    EXPECT_EQ(shown_.Texts().size(), 1u) << "the error box alone";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignErrors,
    testing::Values(
        ForeignError{"Backend", [] { throw std::runtime_error("Cannot draw the window"); }, "Cannot draw the window."},
        ForeignError{"OutOfMemory", [] { throw std::bad_alloc(); }, "Out of memory."},
        ForeignError{"ThreadLimit", [] { throw std::system_error(EAGAIN, std::generic_category(), "thread"); },
                     "thread: Resource temporarily unavailable."}),
    CaseName());

// A window that fails to draw the frames after the first, as a display may.
class FailingToDraw : public backend::HeadlessBackend {
public:
    void Present(backend::Frame frame) override
    {
        if (FramesPresented() > 0)
            throw std::runtime_error("Cannot draw the window");
        HeadlessBackend::Present(frame);
    }
};

TEST_F(ApplicationLoop, AnErrorOfTheWindowItselfIsShownAndTheLoopGoesOn)
{
    const HeadlessApplication failing(std::make_unique<FailingToDraw>());
    const ShownMessages shown(failing.Backend());
    CountingForm* form = nullptr;
    Application->CreateForm(form);
    form->box->OnClick = nullptr;
    // The click toggles the check box, so the form asks to be drawn again.
    failing.Backend().PushEvent({backend::Event::Type::MouseDown, 5, 5}, Start + 1500);
    failing.Backend().PushEvent({backend::Event::Type::MouseUp, 5, 5}, Start + 1500);
    Application->Run();

    EXPECT_EQ(CountingForm::Log, ranToTheEnd);
    EXPECT_EQ(shown.Errors(), (std::vector<std::string>{"Cannot draw the window."}));
}

}  // namespace
