#include "platform/backend/SdlEvents.h"

#include <SDL.h>

namespace backend {
namespace {

// The client pixel under a window pixel: rounded down, so that the pixels left of or above the window, which
// a held button still reports, stay outside the client area.
int ToClient(int windowPixel, int scale)
{
    return windowPixel >= 0 ? windowPixel / scale : -((-windowPixel + scale - 1) / scale);
}

std::optional<Event> TranslateButton(const SDL_MouseButtonEvent& button, Event::Type kind, int scale)
{
    if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_MIDDLE && button.button != SDL_BUTTON_RIGHT)
        return std::nullopt;
    // SDL counts on (3, 4, ...) while the presses come quickly; the program's framework takes every second
    // press as a double click and the one after it as the start of a new click.
    return Event{.Kind = kind,
                 .X = ToClient(button.x, scale),
                 .Y = ToClient(button.y, scale),
                 .Button = button.button,
                 .Clicks = button.clicks % 2 == 0 ? 2 : 1};
}

std::optional<Event> TranslateWheel(const SDL_MouseWheelEvent& wheel, int scale)
{
    const int steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (steps == 0)
        return std::nullopt;
    return Event{.Kind = Event::Type::MouseWheel,
                 .X = ToClient(wheel.mouseX, scale),
                 .Y = ToClient(wheel.mouseY, scale),
                 .WheelSteps = steps};
}

std::optional<Event> TranslateWindowEvent(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE: return Event{.Kind = Event::Type::Quit};
    case SDL_WINDOWEVENT_LEAVE: return Event{.Kind = Event::Type::MouseLeave};
    case SDL_WINDOWEVENT_EXPOSED: return Event{.Kind = Event::Type::Expose};
    default: return std::nullopt;
    }
}

Key TranslateKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    default: return Key::Other;
    }
}

}  // namespace

std::optional<Event> TranslateSdlEvent(const SDL_Event& event, int scale)
{
    switch (event.type) {
    case SDL_QUIT:  // a signal such as SIGTERM; the close box comes as a window event
        return Event{.Kind = Event::Type::Quit};
    case SDL_MOUSEBUTTONDOWN: return TranslateButton(event.button, Event::Type::MouseDown, scale);
    case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, Event::Type::MouseUp, scale);
    case SDL_MOUSEMOTION:
        return Event{
            .Kind = Event::Type::MouseMove, .X = ToClient(event.motion.x, scale), .Y = ToClient(event.motion.y, scale)};
    case SDL_MOUSEWHEEL: return TranslateWheel(event.wheel, scale);
    case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
    case SDL_KEYDOWN: return Event{.Kind = Event::Type::KeyDown, .Pressed = TranslateKey(event.key.keysym.sym)};
    default: return std::nullopt;
    }
}

}  // namespace backend
