/*
 * Feeds hand-built SDL events, each with a window scale, through the translator and compares what
 * comes out with the program event expected, or with nothing where the event should be dropped.
 * One group of helpers fills in the SDL side and another the expected side, and a table pairs them
 * into named cases for a single parameterised test. The two groups share fixed pointer positions,
 * so a change to one needs the same change in the other.
 */
#include "platform/backend/SdlEvents.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "tests/CaseName.h"
#include "tests/backend/BackendTestSupport.h"

#include <optional>

namespace {

using backend::Event;
using backend::Key;

SDL_Event Button(Uint32 type, Uint8 button, Uint8 clicks)
{
    SDL_Event event{};
    // SDL_Event is a union whose members all begin with the type, so setting it here also sets
    // event.type.
    event.button.type = type;
    event.button.button = button;
    event.button.clicks = clicks;
    // The same point that Mouse() expects at scale 1. Both numbers are odd, so halving them at
    // scale 2 also shows the rounding: 31 becomes 15 and 47 becomes 23.
    event.button.x = 31;
    event.button.y = 47;
    return event;
}

// Only the vertical steps are set, so passing 0 stands for a wheel that moved sideways alone.
SDL_Event Wheel(Sint32 steps, Uint32 direction)
{
    SDL_Event event{};
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.y = steps;
    event.wheel.direction = direction;
    event.wheel.mouseX = 12;
    event.wheel.mouseY = 90;
    return event;
}

SDL_Event Motion(Sint32 x, Sint32 y)
{
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID what)
{
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    return event;
}

// Sets the key's symbol but no scan code or modifiers, so a case rests on the symbol alone.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key)
{
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event Quit()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

// The position is that of Button() undivided, so an enlarged case has to spell out its own event.
Event Mouse(Event::Type kind, int button, int clicks)
{
    return {.Kind = kind, .X = 31, .Y = 47, .Button = button, .Clicks = clicks};
}

Event Moved(int x, int y) { return {.Kind = Event::Type::MouseMove, .X = x, .Y = y}; }

Event KeyDown(Key key) { return {.Kind = Event::Type::KeyDown, .Pressed = key}; }

struct TranslationCase {
    const char* Name;
    SDL_Event From;
    // Empty when the event must be dropped.
    std::optional<Event> To;
    // Kept last with a default, so that a case at normal size can leave it out.
    int Scale = 1;  // window pixels per client pixel

    // GoogleTest finds this by argument-dependent lookup and names the case in a failure instead
    // of dumping its bytes.
    friend void PrintTo(const TranslationCase& c, std::ostream* out) { *out << c.Name; }
};

class SdlEventsTest : public testing::TestWithParam<TranslationCase> {};

TEST_P(SdlEventsTest, TranslatesWhatTheProgramTakesAndDropsTheRest)
{
    EXPECT_EQ(backend::TranslateSdlEvent(GetParam().From, GetParam().Scale), GetParam().To);
}

constexpr auto down = Event::Type::MouseDown;
constexpr auto up = Event::Type::MouseUp;

// Click counts alternate: SDL goes on counting 3, 4 in a fast series, while the program expects 1,
// 2 again. Positions are divided by the scale, but wheel steps are not: at scale 3 the wheel at
// 12, 90 gives 4, 30 and still one step. The division rounds down, not towards zero: at scale 2,
// -1 and -3 become -1 and -2. Rounding towards zero would turn -1 into 0 and put a pointer left of
// the window on its first column.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlEventsTest,
    testing::Values(
        TranslationCase{"LeftPress", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1), Mouse(down, 1, 1)},
        TranslationCase{"SecondPressIsDoubleClick", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2), Mouse(down, 1, 2)},
        TranslationCase{"ThirdPressStartsAgain", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3), Mouse(down, 1, 1)},
        TranslationCase{"FourthPressIsDoubleClick", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 4), Mouse(down, 1, 2)},
        TranslationCase{"MiddlePress", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1), Mouse(down, 2, 1)},
        TranslationCase{"RightRelease", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1), Mouse(up, 3, 1)},
        TranslationCase{"SideButtonDropped", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1), std::nullopt},
        TranslationCase{"Motion", Motion(114, 0), Moved(114, 0)},
        TranslationCase{"WheelAway", Wheel(2, SDL_MOUSEWHEEL_NORMAL),
                        Event{.Kind = Event::Type::MouseWheel, .X = 12, .Y = 90, .WheelSteps = 2}},
        TranslationCase{"FlippedWheelAway", Wheel(1, SDL_MOUSEWHEEL_FLIPPED),
                        Event{.Kind = Event::Type::MouseWheel, .X = 12, .Y = 90, .WheelSteps = -1}},
        TranslationCase{"SidewaysWheelDropped", Wheel(0, SDL_MOUSEWHEEL_NORMAL), std::nullopt},
        TranslationCase{"CloseBox", WindowEvent(SDL_WINDOWEVENT_CLOSE), Event{.Kind = Event::Type::Quit}},
        TranslationCase{"Signal", Quit(), Event{.Kind = Event::Type::Quit}},
        TranslationCase{"PointerLeaves", WindowEvent(SDL_WINDOWEVENT_LEAVE), Event{.Kind = Event::Type::MouseLeave}},
        TranslationCase{"Exposed", WindowEvent(SDL_WINDOWEVENT_EXPOSED), Event{.Kind = Event::Type::Expose}},
        TranslationCase{"FocusDropped", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},
        TranslationCase{"Up", KeyEvent(SDL_KEYDOWN, SDLK_UP), KeyDown(Key::Up)},
        TranslationCase{"Down", KeyEvent(SDL_KEYDOWN, SDLK_DOWN), KeyDown(Key::Down)},
        TranslationCase{"PageUp", KeyEvent(SDL_KEYDOWN, SDLK_PAGEUP), KeyDown(Key::PageUp)},
        TranslationCase{"PageDown", KeyEvent(SDL_KEYDOWN, SDLK_PAGEDOWN), KeyDown(Key::PageDown)},
        TranslationCase{"Home", KeyEvent(SDL_KEYDOWN, SDLK_HOME), KeyDown(Key::Home)},
        TranslationCase{"End", KeyEvent(SDL_KEYDOWN, SDLK_END), KeyDown(Key::End)},
        TranslationCase{"OtherKey", KeyEvent(SDL_KEYDOWN, SDLK_a), KeyDown(Key::Other)},
        TranslationCase{"KeyReleaseDropped", KeyEvent(SDL_KEYUP, SDLK_DOWN), std::nullopt},
        // On an enlarged window every client pixel is a block of window pixels.
        TranslationCase{"EnlargedPress", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2),
                        Event{.Kind = down, .X = 15, .Y = 23, .Button = 1, .Clicks = 2}, 2},
        TranslationCase{"EnlargedWheel", Wheel(1, SDL_MOUSEWHEEL_NORMAL),
                        Event{.Kind = Event::Type::MouseWheel, .X = 4, .Y = 30, .WheelSteps = 1}, 3},
        TranslationCase{"EnlargedLastPixel", Motion(229, 431), Moved(114, 215), 2},
        TranslationCase{"EnlargedFirstPixel", Motion(1, 1), Moved(0, 0), 2},
        TranslationCase{"EnlargedLeftOfTheWindow", Motion(-1, -3), Moved(-1, -2), 2}),
    CaseName());

}  // namespace
