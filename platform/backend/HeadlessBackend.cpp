/*
 * Records what a display would show and replays scripted input in place of a user's. Frames, tips,
 * boxes and messages are copied into members that can be read back, while WaitEvent takes events
 * from the front of script_ and sleeps on Clock until they are due. Tips and boxes are kept as
 * histories in which only the last entry can still be showing, so a new one first ends the one
 * before. Boxes are placed and kept at their size enlarged by scale_; the main window's size is
 * not multiplied by it.
 */
#include "platform/backend/HeadlessBackend.h"

#include "platform/backend/EnlargedFrame.h"
#include "platform/base/Clock.h"

#include <algorithm>

namespace backend {
namespace {

HeadlessBackend::KeptFrame Keep(Frame frame)
{
    if (frame.IsEmpty())
        return {};
    return {
        {frame.Pixels, frame.Pixels + static_cast<std::size_t>(frame.Width) * frame.Height}, frame.Width, frame.Height};
}

}  // namespace

void HeadlessBackend::OpenWindow(const std::string& title, int clientWidth, int clientHeight, Frame icon)
{
    const bool hasIcon = !icon.IsEmpty();
    // Centred on the screen, as the real window opens.
    window_ = {.Title = title,
               .Left = (screen_.Width - clientWidth) / 2,
               .Top = (screen_.Height - clientHeight) / 2,
               .ClientWidth = clientWidth,
               .ClientHeight = clientHeight,
               .IconWidth = hasIcon ? icon.Width : 0,
               .IconHeight = hasIcon ? icon.Height : 0,
               .Open = true};
}

void HeadlessBackend::ResizeClient(Frame frame)
{
    window_.ClientWidth = frame.Width;
    window_.ClientHeight = frame.Height;
    // Only the top edge is worked out again, from the new height; Left stays even when the width
    // changes.
    window_.Top = TopWithinWorkArea(window_.Top, frame.Height,
                                    workArea_.value_or(ScreenArea{0, 0, screen_.Width, screen_.Height}));
    Present(frame);
}

void HeadlessBackend::CloseWindow()
{
    HideTooltip();
    window_.Open = false;
}

void HeadlessBackend::Present(Frame frame)
{
    ++framesPresented_;
    lastFrame_ = Keep(frame);
}

std::optional<Event> HeadlessBackend::WaitEvent(std::optional<std::int64_t> deadlineMs)
{
    // The event that is not for the box stays in the script and can still come once the box is
    // closed.
    if (BoxOpen() && (script_.empty() || !script_.front().Scripted.InBox))
        return Event{.Kind = Event::Type::Quit, .InBox = true};
    if (!script_.empty()) {
        // An event that is due already comes before a deadline that has passed, as a real queue would have it.
        const std::int64_t nowMs = Clock::NowMs();
        const std::int64_t dueMs = script_.front().DueMs.value_or(nowMs);
        // With the clock at 100 and a deadline of 150, an event due at 120 is returned after 20
        // ms; one due at 200 stays queued, and the wait ends empty at 150.
        if (!deadlineMs || dueMs <= std::max(*deadlineMs, nowMs)) {
            Clock::SleepMs(dueMs - Clock::NowMs());
            const Event next = script_.front().Scripted;
            script_.pop_front();
            return next;
        }
    } else if (!deadlineMs) {
        return Event{.Kind = Event::Type::Quit};
    }
    Clock::SleepMs(*deadlineMs - Clock::NowMs());
    return std::nullopt;
}

void HeadlessBackend::SetCursor(Cursor cursor) { cursor_ = cursor; }

void HeadlessBackend::ShowTooltip(int clientX, int clientY, Frame frame)
{
    HideTooltip();
    tooltips_.push_back({clientX, clientY, Keep(frame), Clock::NowMs(), std::nullopt});
}

void HeadlessBackend::HideTooltip()
{
    // A second hide keeps the first time, since a tip that already has one is left alone.
    if (!tooltips_.empty() && !tooltips_.back().HiddenAtMs)
        tooltips_.back().HiddenAtMs = Clock::NowMs();
}

void HeadlessBackend::RecordMessageBox(const std::string& title, const std::string& text, MessageKind kind)
{
    messages_.push_back({title, text, kind});
}

void HeadlessBackend::OpenBox(const std::string& title, Frame frame)
{
    CloseBox();
    const ScreenArea mainWindow{window_.Left, window_.Top, window_.ClientWidth, window_.ClientHeight};
    const ScreenPoint place =
        PlaceBox(frame.Width * scale_, frame.Height * scale_, window_.Open ? &mainWindow : nullptr,
                 workArea_.value_or(ScreenArea{0, 0, screen_.Width, screen_.Height}));
    // The entry must be in place and open before PresentBox, which draws into the last box and
    // ignores a closed one.
    boxes_.push_back({.Title = title, .Left = place.X, .Top = place.Y, .Open = true});
    PresentBox(frame);
}

void HeadlessBackend::PresentBox(Frame frame)
{
    if (!BoxOpen())
        return;
    // The temporary enlargement owns its pixels only until this statement ends, so Keep must copy
    // them here.
    boxes_.back().Frame = Keep(EnlargedFrame(frame, scale_).AsFrame());
    ++boxes_.back().FramesPresented;
}

void HeadlessBackend::CloseBox()
{
    if (BoxOpen())
        boxes_.back().Open = false;
}

ScreenArea HeadlessBackend::WorkArea()
{
    // Kept in screen pixels but returned in unenlarged ones: 1920 x 1080 at a scale of 2 gives 960
    // x 540.
    const ScreenArea area = workArea_.value_or(ScreenArea{0, 0, screen_.Width, screen_.Height});
    return {area.Left / scale_, area.Top / scale_, area.Width / scale_, area.Height / scale_};
}

ScreenSize HeadlessBackend::Screen() { return screen_; }

void HeadlessBackend::PushEvent(const Event& event, std::optional<std::int64_t> dueMs)
{
    script_.push_back({event, dueMs});
}

void HeadlessBackend::SetScreen(ScreenSize size) { screen_ = size; }

}  // namespace backend
