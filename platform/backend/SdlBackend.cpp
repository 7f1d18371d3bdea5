#include "platform/backend/SdlBackend.h"

#include "platform/backend/DesktopScale.h"
#include "platform/backend/EnlargedFrame.h"
#include "platform/backend/NamedDisplays.h"
#include "platform/backend/SdlError.h"
#include "platform/backend/SdlEvents.h"
#include "platform/backend/SdlWorkArea.h"
#include "platform/backend/SignalsDuringBox.h"
#include "platform/backend/WaylandTips.h"
#include "platform/backend/WithoutComposeTable.h"
#include "platform/backend/WorkArea.h"
#include "platform/backend/X11Dialog.h"
#include "platform/backend/X11DisplayLoss.h"
#include "platform/backend/X11FrameBackground.h"
#include "platform/backend/X11FrameCentring.h"
#include "platform/backend/X11WakeupErrors.h"
#include "platform/base/Clock.h"
#include "platform/base/SysUtils.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <string_view>

namespace backend {
namespace {

// In the order of Cursor.
constexpr std::array<SDL_SystemCursor, 3> systemCursors{SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                                        SDL_SYSTEM_CURSOR_WAITARROW};

// The window that an input or window event belongs to; 0 for events of no window.
Uint32 WindowOf(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT: return event.window.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    default: return 0;
    }
}

// Whether the event of the main window is one that its message box takes while it is open: a key, or the
// window manager's close.
bool ForTheBox(const SDL_Event& event)
{
    return event.type == SDL_KEYDOWN || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

// Whether SDL's video speaks X11 (XWayland's included) rather than Wayland.
bool IsX11() { return std::string_view(SDL_GetCurrentVideoDriver()) == "x11"; }

// On Wayland the renderer draws through GL; a window made for GL from the start is not made anew for it.
Uint32 RendererFlags() { return IsX11() ? 0 : SDL_WINDOW_OPENGL; }

// A Wayland compositor learns that a window's size is fixed from its smallest and largest sizes being equal,
// and floats such a window at that size (sway does) instead of tiling it. SDL sends them for a window of
// fixed size only when they change after it is shown, so this comes after SDL_ShowWindow and before the first
// frame, which maps the window. The smallest is let go first so that SDL never holds a size between bounds
// that cross.
void FixWaylandSize(SDL_Window* window, int width, int height)
{
    SDL_SetWindowMinimumSize(window, 1, 1);
    SDL_SetWindowMaximumSize(window, width, height);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowMinimumSize(window, width, height);
}

}  // namespace

SdlBackend::Video::Video()
{
    // Only the displays that the environment names will do: where they cannot be reached SDL would settle for
    // an invisible offscreen window. SDL_VIDEODRIVER in the environment still wins over this.
    const NamedDisplays displays = NamedDisplays::FromEnvironment();
    const std::string drivers = displays.VideoDrivers();
    if (drivers.empty())
        throw Exception(displays.WhyNoneOpens("no display is named"));
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    // A small dialog must neither turn the compositor off nor keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Frames are blitted in memory and sent to the display as they are. An accelerated framebuffer would
    // make SDL destroy and re-create the window for its renderer on the first frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A click is a click even where it gives a window the focus: SDL would drop one that comes within moments of
    // the focus, such as the first click on a message box that has just taken the keyboard.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The close box already comes as a window event; a second Quit made from it would be one too many.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Before SDL's own X error handler, which hands errors on to the one it found and puts that one back
    // when it closes its connections.
    LetWakeupsOfClosedWindowsPass();
    const int started = [] {
        const WithoutComposeTable noCompose;
        return SDL_InitSubSystem(SDL_INIT_VIDEO);
    }();
    if (started != 0) {
        // SDL_Quit also ends what a failed start left open (its D-Bus connection); keep the reason first.
        const Exception failure(displays.WhyNoneOpens(SDL_GetError()));
        SDL_Quit();
        throw failure;
    }
    // The program takes no text, so no input method needs to wake up for it.
    SDL_StopTextInput();
    if (IsX11())
        EndWhenTheDisplayIsLost();
}

SdlBackend::Video::~Video() { SDL_Quit(); }

void SdlBackend::WindowDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void SdlBackend::CursorDeleter::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

// Where SDL speaks Wayland, the compositor enlarges the window itself. On X11, XWayland's included, the
// desktop tells its clients to do it.
SdlBackend::SdlBackend() : scale_(IsX11() ? ReadDesktopScale() : 1) {}

// Each shape is made the first time it is shown: on X11 each one reads the cursor theme from the disk, and
// the first frame needs only the arrow.
SDL_Cursor* SdlBackend::SystemCursor(Cursor cursor)
{
    CursorHandle& made = cursors_[static_cast<std::size_t>(cursor)];
    if (!made)
        made.reset(SDL_CreateSystemCursor(systemCursors[static_cast<std::size_t>(cursor)]));
    return made.get();
}

void SdlBackend::OpenWindow(const std::string& title, int clientWidth, int clientHeight, Frame icon)
{
    // Without SDL_WINDOW_RESIZABLE the window's size hints fix its size, so window managers offer neither
    // resizing nor maximising; SDL has no portable way to take the minimise box away as well.
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, clientWidth * scale_,
                                   clientHeight * scale_, SDL_WINDOW_HIDDEN | RendererFlags()));
    if (!window_)
        ThrowSdlError("Cannot open the window");
    windowPainter_ = std::make_unique<SdlWindowPainter>(window_.get(), !IsX11());
    // A new X window shows the pointer of the window under it, often the root's cross, until a shape is set;
    // the program takes it that a new window shows the arrow.
    SetCursor(Cursor::Arrow);
    if (!icon.IsEmpty())
        if (const SurfaceHandle iconSurface = WrapFrame(icon))
            SDL_SetWindowIcon(window_.get(), iconSurface.get());
    CentreWithItsFrame(window_.get());
    SDL_ShowWindow(window_.get());
    if (!IsX11())
        FixWaylandSize(window_.get(), clientWidth * scale_, clientHeight * scale_);
}

void SdlBackend::ResizeClient(Frame frame)
{
    if (!window_ || frame.IsEmpty())
        return;
    const EnlargedFrame enlarged(frame, scale_);
    const Frame picture = enlarged.AsFrame();
    const X11FrameBackground background(window_.get(), picture);
    // For a window of fixed size SDL changes the size hints along with the size and puts the window back at
    // its place, so that its top edge stays where it was.
    // On Wayland the compositor places windows, so only an X11 window is moved to stay on the screen.
    if (IsX11()) {
        SDL_SetWindowSize(window_.get(), picture.Width, picture.Height);
        KeepWithinWorkArea(window_.get());
    } else {
        FixWaylandSize(window_.get(), picture.Width, picture.Height);
    }
    windowPainter_->Draw(picture);
}

void SdlBackend::CloseWindow()
{
    CloseBox();
    HideTooltip();
    waylandTips_.reset();
    windowPainter_.reset();
    window_.reset();
}

void SdlBackend::Present(Frame frame)
{
    if (window_ && !frame.IsEmpty())
        windowPainter_->Draw(EnlargedFrame(frame, scale_).AsFrame());
}

std::optional<Event> SdlBackend::WaitEvent(std::optional<std::int64_t> deadlineMs)
{
    if (quitAfterBox_ && !box_) {
        quitAfterBox_ = false;
        return Event{.Kind = Event::Type::Quit};
    }
    SDL_Event event;
    for (;;) {
        if (!deadlineMs) {
            if (SDL_WaitEvent(&event) == 0)
                ThrowSdlError("Cannot wait for input");
        } else {
            // Events already waiting come before a deadline that has passed; a wait of 0 only looks for them.
            const auto remainingMs = std::clamp<std::int64_t>(*deadlineMs - Clock::NowMs(), 0, INT_MAX);
            if (SDL_WaitEventTimeout(&event, static_cast<int>(remainingMs)) == 0) {
                if (remainingMs == 0)
                    return std::nullopt;
                continue;
            }
        }
        const Uint32 from = WindowOf(event);
        const bool exposed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
        // The box's input comes at the box's own size; windows it covers are drawn again from what their
        // painters hold.
        if (box_ && (from == SDL_GetWindowID(box_.get()) || event.type == SDL_QUIT)) {
            if (exposed) {
                boxPainter_->Repeat();
                continue;
            }
            if (event.type == SDL_QUIT)
                quitAfterBox_ = true;
            if (std::optional<Event> translated = TranslateSdlEvent(event, scale_)) {
                translated->InBox = true;
                return translated;
            }
            continue;
        }
        if (box_ && window_ && from == SDL_GetWindowID(window_.get())) {
            // A key or a close that reaches the window while the box is open was meant for the box: the window
            // manager may hand the box the focus only after the box shows, and the user's first key, or its
            // close (Alt+F4), then still goes to the window, which takes no input of its own meanwhile.
            if (ForTheBox(event))
                if (std::optional<Event> translated = TranslateSdlEvent(event, scale_)) {
                    translated->InBox = true;
                    return translated;
                }
            // The window is drawn again from what its painter holds, and a click that gives it the focus
            // hands the focus back to the box, which keeps the keyboard while it is open.
            if (exposed)
                windowPainter_->Repeat();
            else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                FocusBox();
            if (event.type == SDL_WINDOWEVENT)
                continue;
        }
        // Only the main window takes input. The tip is drawn again when it is uncovered; its painter still
        // holds the picture.
        if (window_ && from != 0 && from != SDL_GetWindowID(window_.get())) {
            if (tooltipPainter_ && from == SDL_GetWindowID(tooltip_.get()) && exposed)
                tooltipPainter_->Repeat();
            continue;
        }
        if (std::optional<Event> translated = TranslateSdlEvent(event, scale_))
            return translated;
    }
}

void SdlBackend::SetCursor(Cursor cursor)
{
    cursor_ = cursor;
    SDL_SetCursor(SystemCursor(cursor));
}

void SdlBackend::ShowTooltip(int clientX, int clientY, Frame frame)
{
    HideTooltip();
    if (!window_ || frame.IsEmpty())
        return;
    const EnlargedFrame enlarged(frame, scale_);
    const Frame picture = enlarged.AsFrame();
    if (!IsX11()) {
        if (!waylandTips_)
            waylandTips_ = std::make_unique<WaylandTips>(window_.get());
        waylandTips_->Show(clientX * scale_, clientY * scale_, picture);
        return;
    }
    int windowLeft = 0;
    int windowTop = 0;
    SDL_GetWindowPosition(window_.get(), &windowLeft, &windowTop);
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &screen) != 0)
        ThrowSdlError("Cannot read the screen's size");
    const int left = KeepInside(windowLeft + clientX * scale_, picture.Width, screen.x, screen.x + screen.w);
    const int top = KeepInside(windowTop + clientY * scale_, picture.Height, screen.y, screen.y + screen.h);
    // A tooltip window is one the window manager neither decorates nor focuses (override-redirect on X11).
    // Without a window manager SDL hands it the keyboard focus all the same, so the main window takes the
    // focus back where it had it.
    const bool mainHadFocus = SDL_GetKeyboardFocus() == window_.get();
    tooltip_.reset(
        SDL_CreateWindow("", left, top, picture.Width, picture.Height,
                         SDL_WINDOW_TOOLTIP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_HIDDEN));
    if (!tooltip_)
        ThrowSdlError("Cannot show the tip");
    tooltipPainter_ = std::make_unique<SdlWindowPainter>(tooltip_.get(), false);
    SDL_ShowWindow(tooltip_.get());
    if (mainHadFocus)
        SDL_SetWindowInputFocus(window_.get());
    tooltipPainter_->Draw(picture);
}

void SdlBackend::HideTooltip()
{
    tooltipPainter_.reset();
    tooltip_.reset();
    if (waylandTips_)
        waylandTips_->Hide();
}

void SdlBackend::OpenBox(const std::string& title, Frame frame)
{
    CloseBox();
    if (frame.IsEmpty())
        return;
    boxSignals_ = std::make_unique<SignalsDuringBox>();
    const EnlargedFrame enlarged(frame, scale_);
    const Frame picture = enlarged.AsFrame();
    ScreenArea mainWindow;
    if (window_) {
        SDL_GetWindowPosition(window_.get(), &mainWindow.Left, &mainWindow.Top);
        SDL_GetWindowSize(window_.get(), &mainWindow.Width, &mainWindow.Height);
    }
    const ScreenPoint place = PlaceBox(picture.Width, picture.Height, window_ ? &mainWindow : nullptr, UsableArea());
    // On X11 the title is given by MakeDialog.
    box_.reset(SDL_CreateWindow(IsX11() ? "" : title.c_str(), place.X, place.Y, picture.Width, picture.Height,
                                SDL_WINDOW_HIDDEN | RendererFlags()));
    if (!box_)
        ThrowSdlError("Cannot show the message");
    boxPainter_ = std::make_unique<SdlWindowPainter>(box_.get(), !IsX11());
    // A transient of the main window (WM_TRANSIENT_FOR on X11, the toplevel's parent on Wayland), which window
    // managers keep in front of it; where the system has no such thing the box is a window of its own.
    if (window_)
        SDL_SetWindowModalFor(box_.get(), window_.get());
    MakeDialog(box_.get(), title);
    // SDL has one pointer shape for all its windows: the box shows the arrow, and the window gets its own back
    // when the box closes.
    SDL_SetCursor(SystemCursor(Cursor::Arrow));
    CentreWithItsFrame(box_.get());
    SDL_ShowWindow(box_.get());
    if (IsX11())
        KeepWithinWorkArea(box_.get());
    else
        FixWaylandSize(box_.get(), picture.Width, picture.Height);
    FocusBox();
    boxPainter_->Draw(picture);
}

void SdlBackend::FocusBox()
{
    SDL_RaiseWindow(box_.get());
    // Window managers may refuse a program's own request for the focus (SDL_RaiseWindow's); a dialog of the
    // program that has the focus may give it to another of its windows.
    if (IsX11())
        SDL_SetWindowInputFocus(box_.get());
}

void SdlBackend::PresentBox(Frame frame)
{
    if (box_ && !frame.IsEmpty())
        boxPainter_->Draw(EnlargedFrame(frame, scale_).AsFrame());
}

void SdlBackend::CloseBox()
{
    // Without a window manager the keyboard would go to no window once the box has gone.
    if (box_ && window_ && SDL_GetKeyboardFocus() == box_.get())
        SDL_SetWindowInputFocus(window_.get());
    if (box_)
        SDL_SetCursor(SystemCursor(cursor_));
    boxPainter_.reset();
    box_.reset();
    boxSignals_.reset();
}

ScreenArea SdlBackend::UsableArea()
{
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_.get())) : 0;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        ThrowSdlError("Cannot read the screen's size");
    return {usable.x, usable.y, usable.w, usable.h};
}

ScreenArea SdlBackend::WorkArea()
{
    const ScreenArea usable = UsableArea();
    return {usable.Left / scale_, usable.Top / scale_, usable.Width / scale_, usable.Height / scale_};
}

ScreenSize SdlBackend::Screen()
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        ThrowSdlError("Cannot read the screen's size");
    return {mode.w, mode.h};
}

}  // namespace backend
