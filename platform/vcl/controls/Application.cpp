#include "platform/vcl/controls/Application.h"

#include <algorithm>
#include <new>

#include "platform/base/Clock.h"
#include "platform/base/ProgramLog.h"
#include "platform/vcl/controls/ExtCtrls.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/MessageForm.h"
#include "platform/vcl/registry/RegistryRoots.h"

namespace {

TApplication TheApplication;

// Cursors without a case of their own, crDefault among them, show as the arrow.
backend::Cursor ShapeOf(TCursor cursor)
{
    switch (cursor) {
    case crHandPoint: return backend::Cursor::Hand;
    case crAppStart: return backend::Cursor::AppStart;
    default: return backend::Cursor::Arrow;
    }
}

backend::Frame FrameOf(const TBitmap& bitmap)
{
    // An empty bitmap has no first line to point to, so its pixels are null.
    return {bitmap.Empty() ? nullptr : bitmap.ScanLine(0), bitmap.Width(), bitmap.Height()};
}

TMouseButton ButtonOf(int button) { return button == 3 ? mbRight : button == 2 ? mbMiddle : mbLeft; }

// Hands an event of the mouse to a form's dispatcher; false for any other event.
bool DispatchMouse(TInputDispatcher& input, const backend::Event& event)
{
    using Type = backend::Event::Type;
    switch (event.Kind) {
    case Type::MouseDown: input.MouseDown(ButtonOf(event.Button), event.Clicks, event.X, event.Y); return true;
    case Type::MouseUp: input.MouseUp(ButtonOf(event.Button), event.X, event.Y); return true;
    case Type::MouseMove: input.MouseMove(event.X, event.Y); return true;
    case Type::MouseWheel: input.MouseWheel(event.WheelSteps, event.X, event.Y); return true;
    case Type::MouseLeave: input.MouseLeave(); return true;
    default: return false;
    }
}

// Other keys give nothing: HandleEvent then passes no key to the form, though the press still puts
// the hint away.
std::optional<TNavigationKey> NavigationKeyOf(backend::Key key)
{
    switch (key) {
    case backend::Key::Up: return TNavigationKey::Up;
    case backend::Key::Down: return TNavigationKey::Down;
    case backend::Key::PageUp: return TNavigationKey::PageUp;
    case backend::Key::PageDown: return TNavigationKey::PageDown;
    case backend::Key::Home: return TNavigationKey::Home;
    case backend::Key::End: return TNavigationKey::End;
    default: return std::nullopt;
    }
}

}  // namespace

TApplication* const Application = &TheApplication;

TApplication::TApplication()
{
    RegistryNotice() = ShowMessage;
    InstallControlHost(this);
}

// The main form goes before the window it was shown in, and its timers before the host they are taken from.
TApplication::~TApplication()
{
    mainForm_.reset();
    backend::SetProgramWindow(nullptr);
    InstallControlHost(nullptr);
}

backend::Backend& TApplication::Backend() { return backend::ProgramWindow(); }

void TApplication::SetBackend(std::unique_ptr<backend::Backend> backend)
{
    backend::SetProgramWindow(std::move(backend));
    // Nothing has been opened on the new backend yet. Until OpenMainWindow runs, painting and
    // cursor changes are skipped.
    windowOpen_ = false;
}

void TApplication::AdoptMainForm(std::unique_ptr<TForm> form)
{
    mainForm_ = std::move(form);
    // Cleared before OnCreate runs, so that a Terminate from an earlier run is forgotten but one
    // called in OnCreate counts.
    terminated_ = false;
    if (mainForm_->OnCreate)
        Guarded([&] { mainForm_->OnCreate(mainForm_.get()); });
}

// Errors that escape an event handler, the framework's own and any other, are shown, and the loop goes on.
template <class Action>
void TApplication::Guarded(Action action)
{
    // Exception is itself a std::exception, so it has to be caught first to reach its own
    // overload.
    try {
        action();
    } catch (const Exception& error) {
        ShowException(error);
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    TForm& form = *mainForm_;
    // The window appears after OnShow, which may fail without keeping it from appearing, or during it, as soon
    // as it processes messages.
    showing_ = true;
    Guarded([&] { form.Show(); });
    showing_ = false;
    // OnShow may already have opened the window through ProcessMessages.
    if (!windowOpen_)
        OpenMainWindow();
    // After a Terminate in OnCreate or OnShow the loop body never runs, and the form goes straight
    // to its destruction.
    while (!terminated_ && !form.Closing()) {
        Guarded([&] {
            PaintIfNeeded();
            if (const auto event = Backend().WaitEvent(NextTimerDue()))
                HandleEvent(*event);
        });
        // Outside the guarded step, so that an error in painting or input does not hold up the
        // timers.
        FireDueTimers();
    }
    DestroyMainForm();
}

void TApplication::OpenMainWindow()
{
    TForm& form = *mainForm_;
    // Drawn before the window opens, so that the picture is ready to be presented as soon as there
    // is a window.
    const TBitmap& first = form.Render();
    Backend().OpenWindow(form.Caption(), form.ClientWidth(), form.ClientHeight(), FrameOf(*form.Icon()));
    windowOpen_ = true;
    // The height PaintIfNeeded compares with to notice that the form has changed size.
    windowHeight_ = form.ClientHeight();
    // A new window has no tip yet; one shown in a window before went with that window.
    hints_ = {};
    hintWindow_ = {};
    Backend().Present(FrameOf(first));
}

void TApplication::ProcessMessages()
{
    // Only while Run is showing the form may this open the window; at other times without a window
    // the call does nothing.
    if (!windowOpen_ && showing_)
        OpenMainWindow();
    if (!windowOpen_)
        return;
    // Painting first shows what the caller has changed so far; the second painting shows what the
    // input changed. Timers do not fire here.
    PaintIfNeeded();
    // A deadline of now keeps the call from waiting; the loop ends when no event is pending.
    while (const auto event = Backend().WaitEvent(Clock::NowMs()))
        HandleEvent(*event);
    PaintIfNeeded();
}

// OnDestroy runs while the form and its window still exist; the window is closed before the form
// is freed.
void TApplication::DestroyMainForm()
{
    if (mainForm_ && mainForm_->OnDestroy)
        Guarded([&] { mainForm_->OnDestroy(mainForm_.get()); });
    if (windowOpen_)
        Backend().CloseWindow();
    windowOpen_ = false;
    mainForm_.reset();
}

void TApplication::HandleEvent(const backend::Event& event)
{
    // Input that was meant for a box that has gone.
    if (event.InBox)
        return;
    TForm& form = *mainForm_;
    TInputDispatcher& input = form.Dispatcher();
    using Type = backend::Event::Type;
    Guarded([&] {
        if (DispatchMouse(input, event))
            return;
        switch (event.Kind) {
        case Type::Quit: form.Close(); break;
        case Type::KeyDown:
            if (const auto key = NavigationKeyOf(event.Pressed))
                input.KeyDown(*key);
            break;
        case Type::Expose: form.MarkForPaint(); break;
        default: break;
        }
    });
    TrackHint(event);
}

// The hint follows the pointer while no button holds it; any other input puts the hint away.
void TApplication::TrackHint(const backend::Event& event)
{
    const TInputDispatcher& input = mainForm_->Dispatcher();
    if (event.Kind == backend::Event::Type::MouseMove)
        hints_.PointerMoved(input.Captured() ? nullptr : input.Hovered(), event.X, event.Y, Clock::NowMs());
    else if (event.Kind != backend::Event::Type::Expose)
        hints_.Cancel();
}

void TApplication::FireDueTimers()
{
    // A copy: a timer's handler may create or destroy timers.
    const std::vector<TTimer*> timers = timers_;
    for (TTimer* timer : timers)
        if (std::ranges::find(timers_, timer) != timers_.end())
            Guarded([&] { timer->Fire(); });
}

// The earliest of the hint's time and those of the running timers. With no hint pending and timers
// due at 5000 and 4200, the first sets 5000 and the second lowers it to 4200. Nothing when neither
// is waiting.
std::optional<std::int64_t> TApplication::NextTimerDue() const
{
    std::optional<std::int64_t> due = hints_.NextDueMs();
    for (const TTimer* timer : timers_)
        if (timer->Enabled() && timer->Interval() > 0)
            due = std::min(due.value_or(timer->DueMs()), timer->DueMs());
    return due;
}

void TApplication::PaintIfNeeded()
{
    if (!windowOpen_ || !mainForm_)
        return;
    TForm& form = *mainForm_;
    if (form.ClientHeight() != windowHeight_) {
        windowHeight_ = form.ClientHeight();
        // The new frame goes with the new size, so that no moment shows the window at one size and the
        // picture of the other.
        Backend().ResizeClient(FrameOf(form.Render()));
    }
    UpdateCursor();
    if (form.NeedsPaint())
        Backend().Present(FrameOf(form.Render()));
    // The hint moves on by the clock, not by an event. Its due time counts in NextTimerDue, so the
    // wait ends in time for the next round to get here.
    hints_.Advance(Clock::NowMs());
    hintWindow_.Show(Backend(), hints_.Showing(), form.Font());
}

void TApplication::UpdateCursor()
{
    if (!windowOpen_ || !mainForm_)
        return;
    const TControl* pointed = mainForm_->Dispatcher().Hovered();
    // The control under the pointer decides, unless it leaves its cursor at crDefault; then the
    // form's applies.
    const TCursor cursor = pointed && pointed->Cursor() != crDefault ? pointed->Cursor() : mainForm_->Cursor();
    // The backend is called only when the shape changes, since this runs at every painting.
    if (const backend::Cursor shape = ShapeOf(cursor); shape != cursor_) {
        cursor_ = shape;
        Backend().SetCursor(shape);
    }
}

namespace {

// "Disk full" becomes "Disk full."; an empty text stays empty.
AnsiString WithFullStop(AnsiString text)
{
    if (!text.empty() && text.back() != '.')
        text += '.';
    return text;
}

}  // namespace

void TApplication::ShowException(const Exception& error)
{
    ShowMessageBox(Title, WithFullStop(error.Message), backend::MessageKind::Error);
}

void TApplication::ShowException(const Exception& error, const AnsiString& subject)
{
    ShowMessageBox(Title + " - " + subject, WithFullStop(error.Message), backend::MessageKind::Error, subject);
}

void TApplication::LogException(const Exception& error, const AnsiString& subject)
{
    LogLine(subject + ": " + WithFullStop(error.Message));
}

void TApplication::ShowException(const std::exception& error)
{
    // The library's name for running out of memory means nothing to a user.
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
    // Wrapped as an Exception, so that the first overload adds the full stop and shows the box.
    ShowException(Exception(outOfMemory ? "Out of memory" : error.what()));
}

namespace {

bool ClosesBox(backend::Key key)
{
    return key == backend::Key::Enter || key == backend::Key::Space || key == backend::Key::Escape;
}

}  // namespace

void TApplication::ShowMessageBox(const AnsiString& title, const AnsiString& text, backend::MessageKind kind,
                                  const AnsiString& logged)
{
    LogLine(logged.empty() ? text : logged + ": " + text);
    backend::Backend& window = Backend();
    window.RecordMessageBox(title, text, kind);
    TMessageForm box(title, text,
                     kind == backend::MessageKind::Error ? ClassicLook::MessageIcon::Error
                                                         : ClassicLook::MessageIcon::Information,
                     window.WorkArea());
    window.HideTooltip();
    hints_.Cancel();
    window.OpenBox(box.Caption(), FrameOf(box.Render()));
    using Type = backend::Event::Type;
    while (!box.Closing()) {
        const std::optional<backend::Event> event = window.WaitEvent(std::nullopt);
        if (!event || event->Kind == Type::Quit)
            break;
        if (!event->InBox) {
            // The main window takes no input while the box is open, but a button held on it when the box came
            // is let go, so that no control stays pressed.
            if (event->Kind == Type::MouseUp && mainForm_)
                HandleEvent(*event);
            continue;
        }
        if (event->Kind == Type::KeyDown && ClosesBox(event->Pressed))
            box.Close();
        else
            DispatchMouse(box.Dispatcher(), *event);
        if (box.NeedsPaint() && !box.Closing())
            window.PresentBox(FrameOf(box.Render()));
    }
    window.CloseBox();
}

void TApplication::AddTimer(TTimer* timer) { timers_.push_back(timer); }

void TApplication::RemoveTimer(TTimer* timer) { std::erase(timers_, timer); }

void ShowMessage(const AnsiString& text)
{
    Application->ShowMessageBox(Application->Title, text, backend::MessageKind::Information);
}
