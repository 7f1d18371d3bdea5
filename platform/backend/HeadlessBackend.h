#pragma once
#include "platform/backend/Backend.h"
#include "platform/backend/WorkArea.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace backend {

// A window without a display: it keeps in memory what a screen would show, and its input is a script that
// tests write. Time passes on the program's clock, so with a manual clock a test takes no real time.
class HeadlessBackend : public Backend {
public:
    // The window has no frame here: its place is its client area's top-left corner on the screen.
    struct WindowState {
        std::string Title;
        int Left = 0;
        int Top = 0;
        int ClientWidth = 0;
        int ClientHeight = 0;
        int IconWidth = 0;
        int IconHeight = 0;
        bool Open = false;
    };

    // A copy of a presented frame, 0x00RRGGBB words, rows top first.
    struct KeptFrame {
        std::vector<std::uint32_t> Pixels;
        int Width = 0;
        int Height = 0;

        std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    };

    // A tip as it was shown: where its top-left corner was in client coordinates, what it showed, and the
    // clock's times it came and went (none while it still shows).
    struct ShownTooltip {
        int ClientX = 0;
        int ClientY = 0;
        KeptFrame Frame;
        std::int64_t ShownAtMs = 0;
        std::optional<std::int64_t> HiddenAtMs;
    };

    // A message box as it was shown: its title, its top-left corner on the screen, and its last frame as the
    // screen shows it (enlarged by the scale).
    struct ShownBox {
        std::string Title;
        int Left = 0;
        int Top = 0;
        KeptFrame Frame;
        int FramesPresented = 0;
        bool Open = false;
    };

    struct ShownMessage {
        std::string Title;
        std::string Text;
        MessageKind Kind = MessageKind::Information;
    };

    void OpenWindow(const std::string& title, int clientWidth, int clientHeight, Frame icon) override;
    void ResizeClient(Frame frame) override;
    void CloseWindow() override;
    void Present(Frame frame) override;
    // Script events come in the order they were pushed, each once the clock reaches its time; waiting for
    // one, or for the deadline, moves the clock there. With neither a deadline nor a script left it is Quit.
    // While a box is open only events for the box (InBox) come; where the next one is not, the box is told
    // Quit at once, as if its OK were pressed, so that a run without a screen never waits for one.
    std::optional<Event> WaitEvent(std::optional<std::int64_t> deadlineMs) override;
    void SetCursor(Cursor cursor) override;
    void ShowTooltip(int clientX, int clientY, Frame frame) override;
    void HideTooltip() override;
    // Keeps what the box says.
    void RecordMessageBox(const std::string& title, const std::string& text, MessageKind kind) override;
    void OpenBox(const std::string& title, Frame frame) override;
    void PresentBox(Frame frame) override;
    void CloseBox() override;
    int Scale() override { return scale_; }
    ScreenArea WorkArea() override;
    bool Headless() const override { return true; }
    ScreenSize Screen() override;

    // Adds an event to the script, due at once or at a time of Clock::NowMs.
    void PushEvent(const Event& event, std::optional<std::int64_t> dueMs = std::nullopt);
    void SetScreen(ScreenSize size);
    // The part of the screen that windows may take; the whole screen until set.
    void SetWorkArea(ScreenArea area) { workArea_ = area; }
    // The factor a real window would enlarge the boxes by; 1 until set.
    void SetScale(int scale) { scale_ = scale; }

    const WindowState& Window() const { return window_; }
    const KeptFrame& LastFrame() const { return lastFrame_; }
    int FramesPresented() const { return framesPresented_; }
    const std::vector<ShownMessage>& Messages() const { return messages_; }
    // Every box opened so far, oldest first.
    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    Cursor CurrentCursor() const { return cursor_; }
    // Every tip shown so far, oldest first.
    const std::vector<ShownTooltip>& Tooltips() const { return tooltips_; }

private:
    struct ScriptedEvent {
        Event Scripted;
        std::optional<std::int64_t> DueMs;
    };

    WindowState window_;
    KeptFrame lastFrame_;
    int framesPresented_ = 0;
    std::deque<ScriptedEvent> script_;
    std::vector<ShownMessage> messages_;
    std::vector<ShownBox> boxes_;
    int scale_ = 1;
    std::vector<ShownTooltip> tooltips_;
    Cursor cursor_ = Cursor::Arrow;
    ScreenSize screen_{1920, 1080};
    std::optional<ScreenArea> workArea_;  // in screen pixels
    bool BoxOpen() const { return !boxes_.empty() && boxes_.back().Open; }
};

}  // namespace backend
