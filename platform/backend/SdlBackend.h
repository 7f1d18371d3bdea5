#pragma once
#include "platform/backend/Backend.h"
#include "platform/backend/SdlWindowPainter.h"
#include "platform/backend/SignalsDuringBox.h"
#include "platform/backend/WaylandTips.h"

#include <array>
#include <memory>

struct SDL_Window;
struct SDL_Cursor;

namespace backend {

// The real window: an SDL window on X11 or Wayland that shows the frames it is given. Where an X11 desktop
// asks for it, the window and its tips are enlarged by a whole factor, every pixel of a frame shown as a
// square block, and the pointer's place is given back in the frame's pixels; the forms never know.
class SdlBackend final : public Backend {
public:
    // Starts SDL's video on the displays the environment names; throws Exception naming each
    // display and why it cannot be opened.
    SdlBackend();

    void OpenWindow(const std::string& title, int clientWidth, int clientHeight, Frame icon) override;
    void ResizeClient(Frame frame) override;
    void CloseWindow() override;
    void Present(Frame frame) override;
    std::optional<Event> WaitEvent(std::optional<std::int64_t> deadlineMs) override;
    void SetCursor(Cursor cursor) override;
    void ShowTooltip(int clientX, int clientY, Frame frame) override;
    void HideTooltip() override;
    void OpenBox(const std::string& title, Frame frame) override;
    void PresentBox(Frame frame) override;
    void CloseBox() override;
    int Scale() override { return scale_; }
    ScreenArea WorkArea() override;
    ScreenSize Screen() override;

private:
    // The work area of the main window's screen (the first screen's without one), in the screen's pixels.
    ScreenArea UsableArea();
    // Brings the box to the front with the keyboard's focus.
    void FocusBox();
    // The pointer of that shape, made the first time it is asked for.
    SDL_Cursor* SystemCursor(Cursor cursor);

    // SDL's video, started before and stopped after every handle below.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    struct CursorDeleter {
        void operator()(SDL_Cursor* cursor) const;
    };
    using CursorHandle = std::unique_ptr<SDL_Cursor, CursorDeleter>;

    Video video_;
    int scale_ = 1;                        // the scale factor: window pixels per client pixel, in each direction
    std::array<CursorHandle, 3> cursors_;  // indexed by Cursor, each made when first shown
    Cursor cursor_ = Cursor::Arrow;        // the window's, as last set
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Window, WindowDeleter> tooltip_;  // a borderless tip window on X11, none while no tip shows
    std::unique_ptr<WaylandTips> waylandTips_;            // the window's tips on Wayland, made for the first one
    std::unique_ptr<SDL_Window, WindowDeleter> box_;      // the message box's window while one is open
    // Each goes before its window.
    std::unique_ptr<SdlWindowPainter> windowPainter_;
    std::unique_ptr<SdlWindowPainter> tooltipPainter_;
    std::unique_ptr<SdlWindowPainter> boxPainter_;
    std::unique_ptr<SignalsDuringBox> boxSignals_;  // while the box is open
    bool quitAfterBox_ = false;                     // a Quit from outside closed the box and is still due
};

}  // namespace backend
