/*
 * Pins down the backend that runs without a screen: it plays a script of events against a
 * simulated clock and records what would have been shown. Tests push events, some with a due time,
 * and WaitEvent hands them out in the order pushed, moving the clock to the due time or to the
 * deadline, whichever comes first. Frames, messages, boxes and the window's place are then read
 * back from the kept records. The clock begins at ClockScope::StartMs, so expected times are
 * written as offsets from start.
 */
#include "platform/backend/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "tests/CaseName.h"
#include "tests/backend/BackendTestSupport.h"
#include "tests/support/ClockScope.h"

#include <optional>
#include <vector>

namespace {

using backend::Cursor;
using backend::Event;
using backend::Frame;
using backend::HeadlessBackend;
using backend::Key;
using backend::MessageKind;
using backend::ScreenArea;
using backend::ScreenSize;

constexpr std::int64_t start = ClockScope::StartMs;

const Event press{.Kind = Event::Type::MouseDown, .X = 10, .Y = 20, .Button = 1, .Clicks = 2};
const Event keyDown{.Kind = Event::Type::KeyDown, .Pressed = Key::PageDown};

class HeadlessBackendTest : public testing::Test {
protected:
    // Declared before the backend, so the simulated clock is in place when the backend is built
    // and is still there when it is destroyed.
    ClockScope clock;
    HeadlessBackend headless;
};

TEST_F(HeadlessBackendTest, QueuedEventsComeFirstAndInOrderWithoutMovingTheClock)
{
    headless.PushEvent(press);
    headless.PushEvent(keyDown);

    EXPECT_EQ(headless.WaitEvent(start - 5), press);  // a deadline already passed waits behind them
    EXPECT_EQ(headless.WaitEvent(start + 100), keyDown);
    EXPECT_EQ(Clock::NowMs(), start);

    // The queue is now empty, so the same deadline that left the clock alone a moment ago moves it
    // by 100 ms.
    EXPECT_EQ(headless.WaitEvent(start + 100), std::nullopt);
    EXPECT_EQ(Clock::NowMs(), start + 100);
}

TEST_F(HeadlessBackendTest, WaitingForADeadlineMovesTheClockExactlyThereAndNeverBack)
{
    EXPECT_EQ(headless.WaitEvent(start + 250), std::nullopt);
    EXPECT_EQ(Clock::NowMs(), start + 250);

    // This deadline lies 240 ms behind the clock: the wait still ends with no event, but time does
    // not run backwards.
    EXPECT_EQ(headless.WaitEvent(start + 10), std::nullopt);
    EXPECT_EQ(Clock::NowMs(), start + 250);
}

TEST_F(HeadlessBackendTest, WithNothingLeftToComeAndNoDeadlineItIsQuit)
{
    headless.PushEvent(press);
    EXPECT_EQ(headless.WaitEvent(std::nullopt), press);
    // With the script used up and no deadline, nothing could ever end the wait; Quit ends it, and
    // a loop that waits for events can finish.
    EXPECT_EQ(headless.WaitEvent(std::nullopt), Event{.Kind = Event::Type::Quit});
    EXPECT_EQ(Clock::NowMs(), start);
}

TEST_F(HeadlessBackendTest, ATimedEventHoldsBackTheOnesPushedAfterIt)
{
    headless.PushEvent(press, start + 500);
    // This event has no time of its own, yet it stays behind the timed one: the queue keeps the
    // order of pushing and is not sorted by due time.
    headless.PushEvent(keyDown);

    // The deadline at 200 comes before the event due at 500, so the clock stops at 200 and the
    // event stays queued for the next wait.
    EXPECT_EQ(headless.WaitEvent(start + 200), std::nullopt);
    EXPECT_EQ(headless.WaitEvent(std::nullopt), press);
    EXPECT_EQ(Clock::NowMs(), start + 500);
    // The key was free to come as soon as the press was taken, so it arrives at 500 and the clock
    // does not go on to 900.
    EXPECT_EQ(headless.WaitEvent(start + 900), keyDown);
    EXPECT_EQ(Clock::NowMs(), start + 500);
}

// Times are offsets in milliseconds from start; an empty deadline means a wait without end.
struct TimedEventCase {
    const char* Name;
    std::int64_t DueOffsetMs;
    std::optional<std::int64_t> DeadlineOffsetMs;
    bool EventComes;
    std::int64_t ClockOffsetAfterMs;

    friend void PrintTo(const TimedEventCase& c, std::ostream* out) { *out << c.Name; }
};

class HeadlessTimedEventTest : public HeadlessBackendTest, public testing::WithParamInterface<TimedEventCase> {};

TEST_P(HeadlessTimedEventTest, TheEarlierOfEventAndDeadlineWinsAndSetsTheClock)
{
    const TimedEventCase& c = GetParam();
    headless.PushEvent(press, start + c.DueOffsetMs);

    const std::optional<std::int64_t> deadline =
        c.DeadlineOffsetMs ? std::optional<std::int64_t>(start + *c.DeadlineOffsetMs) : std::nullopt;
    EXPECT_EQ(headless.WaitEvent(deadline), c.EventComes ? std::optional<Event>(press) : std::nullopt);
    EXPECT_EQ(Clock::NowMs(), start + c.ClockOffsetAfterMs);
}

// An event due at 300 beats a deadline of 1000 and leaves the clock at 300; one due at 1500 loses
// to it, and the clock stops at 1000. On a tie at 1000 the event wins. One due 50 ms ago comes at
// once and leaves the clock at its start.
INSTANTIATE_TEST_SUITE_P(Cases, HeadlessTimedEventTest,
                         testing::Values(TimedEventCase{"DueBeforeDeadline", 300, 1000, true, 300},
                                         TimedEventCase{"DueAfterDeadline", 1500, 1000, false, 1000},
                                         TimedEventCase{"DueAtDeadline", 1000, 1000, true, 1000},
                                         TimedEventCase{"DueWithNoDeadline", 1500, std::nullopt, true, 1500},
                                         TimedEventCase{"DueInThePast", -50, 1000, true, 0}),
                         CaseName());

TEST_F(HeadlessBackendTest, KeepsACopyOfTheLastFrame)
{
    // Rows follow one another from the top, so in a frame two wide At(0, 1) is the third value, at
    // index 1 * 2 + 0.
    std::vector<std::uint32_t> pixels{0x112233, 0x445566, 0x778899, 0xAABBCC};
    headless.Present(Frame{pixels.data(), 2, 2});
    pixels.assign(pixels.size(), 0);  // the painter reuses its buffer at once

    EXPECT_EQ(headless.LastFrame().Width, 2);
    EXPECT_EQ(headless.LastFrame().Height, 2);
    EXPECT_EQ(headless.LastFrame().At(0, 0), 0x112233u);
    EXPECT_EQ(headless.LastFrame().At(1, 0), 0x445566u);
    EXPECT_EQ(headless.LastFrame().At(0, 1), 0x778899u);
    EXPECT_EQ(headless.LastFrame().At(1, 1), 0xAABBCCu);

    const std::vector<std::uint32_t> row{1, 2, 3};
    headless.Present(Frame{row.data(), 3, 1});
    EXPECT_EQ(headless.LastFrame().Pixels, row);
    EXPECT_EQ(headless.LastFrame().Width, 3);
    EXPECT_EQ(headless.LastFrame().Height, 1);

    // An empty frame replaces the kept one as well, and it counts as presented, which makes three.
    headless.Present(Frame{});
    EXPECT_TRUE(headless.LastFrame().Pixels.empty());
    EXPECT_EQ(headless.LastFrame().Width, 0);
    EXPECT_EQ(headless.FramesPresented(), 3);
}

TEST_F(HeadlessBackendTest, MessageBoxesAreKeptInOrderAndWriteNothing)
{
    testing::internal::CaptureStderr();
    headless.RecordMessageBox("Pulvane", "Nie można zapisać pliku.", MessageKind::Error);
    headless.RecordMessageBox("Pulvane 1.1", "Zapisano", MessageKind::Information);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the application writes the log, once";

    ASSERT_EQ(headless.Messages().size(), 2u);
    EXPECT_EQ(headless.Messages()[0].Title, "Pulvane");
    EXPECT_EQ(headless.Messages()[0].Text, "Nie można zapisać pliku.");
    EXPECT_EQ(headless.Messages()[0].Kind, MessageKind::Error);
    EXPECT_EQ(headless.Messages()[1].Title, "Pulvane 1.1");
    EXPECT_EQ(headless.Messages()[1].Text, "Zapisano");
    EXPECT_EQ(headless.Messages()[1].Kind, MessageKind::Information);
}

// Without a screen no one can answer a box, so it is told Quit at once; only input meant for it comes while it
// is open, and the script goes on for the window once it is closed.
TEST_F(HeadlessBackendTest, OpenBoxTakesOnlyItsOwnInputAndClosesAtOnceWithoutIt)
{
    const std::vector<std::uint32_t> pixels(6, 0x123456);
    const Event forWindow{.Kind = Event::Type::MouseDown, .X = 4, .Y = 5};
    // The event for the window is pushed before the box opens and is still waiting when it closes;
    // the box neither receives it nor uses it up.
    headless.PushEvent(forWindow, Clock::NowMs() + 500);
    headless.OpenBox("Pulvane", Frame{pixels.data(), 3, 2});
    EXPECT_EQ(headless.WaitEvent(std::nullopt), (Event{.Kind = Event::Type::Quit, .InBox = true}));
    headless.CloseBox();
    EXPECT_EQ(headless.WaitEvent(std::nullopt), forWindow);

    const Event key{.Kind = Event::Type::KeyDown, .Pressed = backend::Key::Enter, .InBox = true};
    // Input marked for the box keeps its due time, so the wait moves the clock by 2000 ms instead
    // of answering Quit at once.
    headless.PushEvent(key, Clock::NowMs() + 2000);
    const std::int64_t openedMs = Clock::NowMs();
    headless.OpenBox("Pulvane", Frame{pixels.data(), 3, 2});
    EXPECT_EQ(headless.WaitEvent(std::nullopt), key);
    EXPECT_EQ(Clock::NowMs(), openedMs + 2000);
    // Closed boxes stay in the list, so the second one opened is at index 1.
    ASSERT_EQ(headless.Boxes().size(), 2u);
    EXPECT_TRUE(headless.Boxes()[1].Open);
    headless.CloseBox();
    EXPECT_FALSE(headless.Boxes()[1].Open);
}

// The box is centred over the window, or over the work area where there is none, and kept within the area; its
// frame is kept as the screen would show it, enlarged by the scale, and the work area is given in frame pixels.
TEST_F(HeadlessBackendTest, BoxIsPlacedOverTheWindowWithinTheWorkAreaAndEnlargedByTheScale)
{
    headless.SetScreen({1280, 800});
    headless.SetWorkArea({0, 30, 1280, 740});
    const std::vector<std::uint32_t> pixels{1, 2, 3, 4, 5, 6};
    headless.OpenBox("Pulvane", Frame{pixels.data(), 3, 2});
    // The centre is taken in whole pixels: (1280 - 3) / 2 is 638, and 30 + (740 - 2) / 2 is 399,
    // the 30 being the top of the work area.
    EXPECT_EQ(headless.Boxes().back().Left, (1280 - 3) / 2);
    EXPECT_EQ(headless.Boxes().back().Top, 30 + (740 - 2) / 2);

    headless.OpenWindow("Pulvane 1.1", 115, 216, Frame{});
    headless.OpenBox("Pulvane", Frame{pixels.data(), 3, 2});
    EXPECT_EQ(headless.Boxes().back().Left, headless.Window().Left + (115 - 3) / 2);
    EXPECT_EQ(headless.Boxes().back().Top, headless.Window().Top + (216 - 2) / 2);
    EXPECT_FALSE(headless.Boxes()[0].Open) << "a new box closes the one before";

    const std::vector<std::uint32_t> wide(1000 * 2, 7);
    headless.OpenBox("Pulvane", Frame{wide.data(), 1000, 2});
    // At scale 2 a frame pixel covers two screen pixels each way, so the area of 0, 30, 1280, 740
    // is reported as 0, 15, 640, 370. The box of 1000 fitted before and is now wider than the
    // area.
    headless.SetScale(2);
    EXPECT_EQ(headless.WorkArea(), (ScreenArea{0, 15, 640, 370}));
    headless.OpenBox("Pulvane", Frame{wide.data(), 1000, 2});
    EXPECT_EQ(headless.Boxes().back().Left, 0) << "a box wider than the area starts at its left";
    EXPECT_EQ(headless.Boxes().back().Frame.Width, 2000);
    EXPECT_EQ(headless.Boxes().back().Frame.Height, 4);

    headless.OpenBox("Pulvane", Frame{pixels.data(), 3, 2});
    const HeadlessBackend::KeptFrame& shown = headless.Boxes().back().Frame;
    EXPECT_EQ(shown.At(0, 0), 1u);
    EXPECT_EQ(shown.At(1, 1), 1u);
    EXPECT_EQ(shown.At(2, 0), 2u);
    // Each frame pixel becomes a block of two by two: (5, 3) halves to (2, 1), which is index 1 *
    // 3 + 2 = 5 and holds 6.
    EXPECT_EQ(shown.At(5, 3), 6u);
}

TEST_F(HeadlessBackendTest, RecordsTheWindowThroughOpenResizeAndClose)
{
    const std::vector<std::uint32_t> icon(32 * 32, 0x0000FF);
    headless.OpenWindow("Pulvane 1.1", 115, 216, Frame{icon.data(), 32, 32});
    // A copy of the state at this moment; it does not follow later changes, so it is fetched again
    // after the window is reopened.
    HeadlessBackend::WindowState window = headless.Window();
    EXPECT_TRUE(window.Open);
    EXPECT_EQ(window.Title, "Pulvane 1.1");
    EXPECT_EQ(window.ClientWidth, 115);
    EXPECT_EQ(window.ClientHeight, 216);
    EXPECT_EQ(window.IconWidth, 32);
    EXPECT_EQ(window.IconHeight, 32);

    const std::vector<std::uint32_t> grown(115 * 516, 0x00FF00);
    // The new size and its picture arrive in one call, so no frame of the old size is left in the
    // grown window.
    headless.ResizeClient(Frame{grown.data(), 115, 516});
    EXPECT_EQ(headless.Window().ClientHeight, 516);
    EXPECT_EQ(headless.Window().Title, "Pulvane 1.1");
    EXPECT_EQ(headless.LastFrame().Pixels, grown) << "the new size came without its frame";

    headless.CloseWindow();
    EXPECT_FALSE(headless.Window().Open);

    // Opening again without an icon must clear the size of the earlier one, not keep 32 by 32.
    headless.OpenWindow("Bez ikony", 50, 60, Frame{});
    window = headless.Window();
    EXPECT_TRUE(window.Open);
    EXPECT_EQ(window.Title, "Bez ikony");
    EXPECT_EQ(window.ClientWidth, 50);
    EXPECT_EQ(window.ClientHeight, 60);
    EXPECT_EQ(window.IconWidth, 0);
    EXPECT_EQ(window.IconHeight, 0);
}

// On a screen 800 high the window opens at (800 - 216) / 2 = 292; grown to 516 it would end at
// 808, so it moves up by 8 to 284. With the area ending at 30 + 730 = 760 it moves to 760 - 516 =
// 244. On 1080 it ends at 948 and stays at 432. Where 516 does not fit at all, the top is held at
// the top of the area, 0 or 24, and the bottom runs over.
TEST_F(HeadlessBackendTest, AWindowGrownPastTheWorkAreaMovesUpJustEnoughAndStaysAsItShrinks)
{
    const struct {
        const char* What;
        ScreenSize Screen;
        std::optional<ScreenArea> WorkArea;
        int GrownTop;
    } cases[] = {
        {"room below", {1920, 1080}, std::nullopt, 432},
        {"the bottom passed by 8", {1280, 800}, std::nullopt, 284},
        {"panels above and below", {1280, 800}, ScreenArea{0, 30, 1280, 730}, 244},
        {"taller than the screen", {640, 480}, std::nullopt, 0},
        {"taller than the area under a top panel", {640, 480}, ScreenArea{0, 24, 640, 456}, 24},
    };
    const std::vector<std::uint32_t> small(115 * 216, 0x0000FF);
    const std::vector<std::uint32_t> grown(115 * 516, 0x00FF00);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case has a backend of its own, so no window, screen or work area carries over from
        // the case before.
        HeadlessBackend window;
        window.SetScreen(c.Screen);
        if (c.WorkArea)
            window.SetWorkArea(*c.WorkArea);
        window.OpenWindow("Pulvane 1.1", 115, 216, Frame{});
        const int left = (c.Screen.Width - 115) / 2;
        EXPECT_EQ(window.Window().Left, left);
        // The window opens centred on the whole screen even where a work area is set: with panels
        // it is at 292, not at the area's centre of 287.
        EXPECT_EQ(window.Window().Top, (c.Screen.Height - 216) / 2);

        window.ResizeClient(Frame{grown.data(), 115, 516});
        EXPECT_EQ(window.Window().Top, c.GrownTop);
        EXPECT_EQ(window.Window().Left, left);

        // Shrinking gives room below again, but the window keeps the place it moved to and does
        // not return to its first top.
        window.ResizeClient(Frame{small.data(), 115, 216});
        EXPECT_EQ(window.Window().Top, c.GrownTop);
    }
}

TEST_F(HeadlessBackendTest, StartsWithTheArrowOnAFullHdScreenUntilToldOtherwise)
{
    EXPECT_EQ(headless.CurrentCursor(), Cursor::Arrow);
    EXPECT_EQ(headless.Screen().Width, 1920);
    EXPECT_EQ(headless.Screen().Height, 1080);

    // Both settings take effect without a window being open.
    headless.SetCursor(Cursor::AppStart);
    headless.SetScreen({1280, 1024});
    EXPECT_EQ(headless.CurrentCursor(), Cursor::AppStart);
    EXPECT_EQ(headless.Screen().Width, 1280);
    EXPECT_EQ(headless.Screen().Height, 1024);
}

}  // namespace
