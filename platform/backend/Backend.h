#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/WorkArea.h"

// How a form reaches a screen: one window that shows the frames it is given and reports input. The real
// window is SDL's; the headless one keeps everything in memory for tests and for machines without a display.
namespace backend {

// Pixels as 0x00RRGGBB words, rows top first, Width words per row.
struct Frame {
    const std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;

    bool IsEmpty() const { return Pixels == nullptr || Width <= 0 || Height <= 0; }
};

enum class Key { Other, Up, Down, PageUp, PageDown, Home, End, Enter, Space, Escape };

struct Event {
    enum class Type { Quit, MouseDown, MouseUp, MouseMove, MouseWheel, MouseLeave, KeyDown, Expose };
    Type Kind = Type::Expose;
    int X = 0;  // client coordinates of the pointer
    int Y = 0;
    int Button = 1;      // 1 left, 2 middle, 3 right
    int Clicks = 1;      // 2 on the second press of a double click
    int WheelSteps = 0;  // positive away from the user
    Key Pressed = Key::Other;
    bool InBox = false;  // input of the message box rather than of the main window; its close box is Quit

    bool operator==(const Event&) const = default;
};

enum class Cursor { Arrow, Hand, AppStart };
enum class MessageKind { Error, Information };

struct ScreenSize {
    int Width = 0;
    int Height = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Opens the window with the given client size, centred on the screen. The icon may be empty.
    virtual void OpenWindow(const std::string& title, int clientWidth, int clientHeight, Frame icon) = 0;
    // Gives the client area the frame's size, keeping the window's top edge where it is, and shows the frame.
    // Where the grown window would pass the bottom of the screen's work area, it moves up just enough to end
    // on it, never above the area's top. The part that comes into view as the window grows shows the frame
    // from the start, never what the screen had there before.
    virtual void ResizeClient(Frame frame) = 0;
    virtual void CloseWindow() = 0;
    virtual void Present(Frame frame) = 0;
    // The next input event, or nothing once the clock reaches the deadline (milliseconds of Clock::NowMs).
    // Without a deadline it waits for the next event; where nothing can ever arrive, that is Quit.
    virtual std::optional<Event> WaitEvent(std::optional<std::int64_t> deadlineMs) = 0;
    virtual void SetCursor(Cursor cursor) = 0;
    // Shows a tip in a small window of its own, over everything and never taking the focus, with its top-left
    // corner at a point of the client area; it may reach past the window, and it is kept on the screen. It
    // replaces the tip shown before. Closing the window hides it too.
    virtual void ShowTooltip(int clientX, int clientY, Frame frame) = 0;
    virtual void HideTooltip() = 0;
    // What a message box says, given before it opens; a window that keeps a record of the boxes (the headless
    // one) keeps it.
    virtual void RecordMessageBox(const std::string& /*title*/, const std::string& /*text*/, MessageKind /*kind*/) {}
    // The modal message box: a second window of the program's own, of the frame's fixed size, centred over the main
    // window (over the work area where none is open), kept within the work area, in front of the main window and taking
    // the keyboard. It is enlarged by Scale() as the main window is. While it is open, WaitEvent gives its input with
    // InBox set, the keys and the close that still reach the main window among it (the window manager may focus the box
    // only after it shows); a Quit then closes the box, and one that came from outside the program (a signal) comes
    // again once the box is closed. SIGTERM and SIGINT end the program at once while the box is open. Opening a box
    // closes one that was open.
    virtual void OpenBox(const std::string& title, Frame frame) = 0;
    virtual void PresentBox(Frame frame) = 0;
    virtual void CloseBox() = 0;
    // The whole factor that the main window and the box are enlarged by.
    virtual int Scale() = 0;
    // The part of the screen that windows may take, in the frames' pixels (the screen's divided by Scale()).
    virtual ScreenArea WorkArea() = 0;
    // Whether the window has no screen to show on, so that no one sees its boxes.
    virtual bool Headless() const { return false; }
    // The primary display's size in pixels.
    virtual ScreenSize Screen() = 0;
};

// The real window where the environment names a display (DISPLAY or WAYLAND_DISPLAY), headless otherwise.
std::unique_ptr<Backend> CreateBackend();

// The program's one window, which the application loop shows its forms in and the screen's size is read
// from; made by CreateBackend on first use unless one was given.
Backend& ProgramWindow();
// Gives the program another window, closing the one it had; after nullptr, the next use makes one anew.
void SetProgramWindow(std::unique_ptr<Backend> window);

}  // namespace backend
