#pragma once
#include <memory>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/base/SysUtils.h"
#include "platform/vcl/controls/ControlHost.h"
#include "platform/vcl/controls/HintTimer.h"
#include "platform/vcl/controls/HintWindow.h"

class TForm;
class TTimer;

// The program's one application object: it owns the main form and the window it is shown in, runs the
// loop of input, painting and timers, and shows errors and messages in the window's message boxes.
class TApplication : public ControlHost {
public:
    TApplication();
    ~TApplication();

    AnsiString Title = "Pulvane";
    // The status the program ends with.
    int ExitCode = 0;

    // Opens the display the environment names, so that one that cannot be opened ends the program before
    // anything is shown or written; throws Exception naming it and the reason.
    void Initialize() { Backend(); }
    // Creates the main form, which runs its OnCreate, and stores it in the given variable.
    template <class Form>
    void CreateForm(Form*& variable)
    {
        auto form = std::make_unique<Form>(nullptr);
        variable = form.get();
        AdoptMainForm(std::move(form));
    }
    // Shows the main form and handles input, painting and timers until the main form closes or Terminate
    // is called; then destroys the main form (OnDestroy runs first).
    void Run();
    // Handles the input and the painting that are pending, without waiting. Called while the main form is
    // being shown (from its OnShow), it opens the window first, so that a long OnShow shows its progress.
    void ProcessMessages();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    TForm* MainForm() const { return mainForm_.get(); }

    // Reports an error to the user: its text with a full stop added where it has none, under the
    // application's title, with the error icon.
    void ShowException(const Exception& error);
    // Reports an error about one file, named `subject`: the box's title is the application's title, " - "
    // and the subject, and the same goes to standard error as one line of the program's log.
    void ShowException(const Exception& error, const AnsiString& subject);
    // Writes the line of the program's log that ShowException(error, subject) writes, and shows no box: for an
    // error the user was shown before.
    void LogException(const Exception& error, const AnsiString& subject);
    // Any other error that reaches the loop is shown the same way, with its own text.
    void ShowException(const std::exception& error);
    // The modal message box: its text also goes to standard error as a line of the program's log, `logged`
    // before it where given. While it is open the main form takes no input and no timer fires; Enter, Space,
    // Escape, its close box and its OK button close it.
    void ShowMessageBox(const AnsiString& title, const AnsiString& text, backend::MessageKind kind,
                        const AnsiString& logged = {});

    // The window the forms are shown in: the program's window (backend::ProgramWindow).
    backend::Backend& Backend();
    void SetBackend(std::unique_ptr<backend::Backend> backend);

    // Shows the pointer shape of the control under the pointer, at once, even in the middle of a handler.
    void UpdateCursor() override;

    // Timers register themselves while they exist.
    void AddTimer(TTimer* timer) override;
    void RemoveTimer(TTimer* timer) override;

private:
    void AdoptMainForm(std::unique_ptr<TForm> form);
    void OpenMainWindow();
    void DestroyMainForm();
    // Hands one input event to the main form's controls and lets the hint follow it; a Quit closes the form.
    void HandleEvent(const backend::Event& event);
    void FireDueTimers();
    void TrackHint(const backend::Event& event);
    void PaintIfNeeded();
    // When the next timer, the hint's included, is due.
    std::optional<std::int64_t> NextTimerDue() const;
    template <class Action>
    void Guarded(Action action);

    // Before the main form, whose timers leave this list as the form destroys them.
    std::vector<TTimer*> timers_;
    std::unique_ptr<TForm> mainForm_;
    THintTimer hints_;
    THintWindow hintWindow_;
    bool terminated_ = false;
    bool showing_ = false;
    bool windowOpen_ = false;
    int windowHeight_ = 0;
    backend::Cursor cursor_ = backend::Cursor::Arrow;
};

extern TApplication* const Application;

// The modal simple message box with the application's title.
void ShowMessage(const AnsiString& text);
