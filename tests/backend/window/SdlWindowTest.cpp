#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/backend/Backend.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/base/Clock.h"
#include "tests/CaseName.h"
#include "tests/backend/BackendTestSupport.h"
#include "tests/backend/window/GrowthWatch.h"
#include "tests/backend/window/WindowClose.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/WaitFor.h"
#include "tests/support/WindowBox.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using backend::Event;
using backend::Frame;
using backend::Key;

// An odd width and a height that is no round number make a padded row or a swapped side visible in
// the pixel comparisons.
constexpr int clientWidth = 115;
constexpr int clientHeight = 216;
constexpr int grownHeight = 516;
// Without a window manager the window's client area is the X window itself, placed where SDL puts it.
constexpr int centredLeft = (VirtualDisplay::Width - clientWidth) / 2;
constexpr int centredTop = (VirtualDisplay::Height - clientHeight) / 2;
constexpr const char* caption = "Pulvane 1.1";
// Upper limit for a whole wait, not for a single event; a passing test goes on as soon as its
// event is there.
constexpr std::int64_t patienceMs = 5000;

// A frame in which every pixel differs from its neighbours, so that a shifted or cut picture shows.
struct TestPicture {
    TestPicture(int width, int height) : Width(width), Height(height)
    {
        // Red is twice the column, green the row and blue a mix of both, so x = 1, y = 2 gives
        // 0x020205. The red part is not reduced modulo 256, so it stays within its byte for widths
        // up to 128. Rows 256 apart are alike, which still leaves neighbouring rows different.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Pixels.push_back(static_cast<std::uint32_t>((x * 2) << 16 | (y % 256) << 8 | (x * 3 + y) % 256));
    }
    // The frame points into Pixels, so the picture has to outlive every use of the frame.
    Frame AsFrame() const { return {Pixels.data(), Width, Height}; }

    int Width;
    int Height;
    std::vector<std::uint32_t> Pixels;
};

// Every pixel repeated as a square block of scale x scale pixels.
std::vector<std::uint32_t> Enlarged(const TestPicture& picture, int scale)
{
    std::vector<std::uint32_t> pixels;
    // Integer division maps a target position back to its source pixel: at scale 2, columns 4 and
    // 5 both read source column 2.
    for (int y = 0; y < picture.Height * scale; ++y)
        for (int x = 0; x < picture.Width * scale; ++x)
            pixels.push_back(picture.Pixels[static_cast<std::size_t>(y / scale * picture.Width + x / scale)]);
    return pixels;
}

// Where a window of that size is when it is centred on the screen.
WindowBox Centred(int width, int height)
{
    // An odd remainder is rounded down, so the spare pixel ends up on the right or at the bottom.
    return {(VirtualDisplay::Width - width) / 2, (VirtualDisplay::Height - height) / 2, width, height};
}

class SdlWindowTest : public testing::Test {
protected:
    // GoogleTest calls this once for each suite, derived fixtures included, so their tests share a
    // display within a suite but not between suites.
    static void SetUpTestSuite()
    {
        // The last name has a slash, so CanRun looks at that very path and not along PATH, and
        // ScreenPixels runs the same path.
        for (const char* tool : {"Xvfb", "xdotool", "xwd", "xprop", "xwininfo", "/usr/bin/convert"})
            if (!CanRun(tool))
                missing_ += std::string(missing_.empty() ? "" : ", ") + tool;
        // With a tool missing display_ stays null, and SetUp skips the tests before it would use
        // it.
        if (missing_.empty())
            display_ = std::make_unique<VirtualDisplay>();
    }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override
    {
        if (!missing_.empty())
            GTEST_SKIP() << "needs " << missing_;
        ASSERT_FALSE(display_->Name().empty()) << "Xvfb did not start";
        environment_ = std::make_unique<ScopedEnvironment>(ScopedEnvironment::Values{{"DISPLAY", display_->Name()},
                                                                                     {"WAYLAND_DISPLAY", std::nullopt},
                                                                                     {"SDL_VIDEODRIVER", std::nullopt},
                                                                                     {"GDK_SCALE", gdkScale_}});
        if (xResources_)
            Run({"xprop", "-root", "-format", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", *xResources_});
        window_ = backend::CreateBackend();
        ASSERT_EQ(dynamic_cast<backend::HeadlessBackend*>(window_.get()), nullptr);
    }

    void TearDown() override
    {
        // The order matters: the backend goes while DISPLAY still names its server, the property
        // is removed through that same DISPLAY, and the environment is given back last.
        window_.reset();
        if (xResources_)
            Run({"xprop", "-root", "-remove", "RESOURCE_MANAGER"});
        environment_.reset();
    }

    // Opens the window and waits until it is on the screen and asks to be drawn, as the framework does.
    void OpenShown()
    {
        window_->OpenWindow(caption, clientWidth, clientHeight, Frame{icon_.Pixels.data(), 32, 32});
        ASSERT_TRUE(WaitForEvent(Event::Type::Expose));
        windowId_ = FindWindow();
        ASSERT_FALSE(windowId_.empty()) << "no window with the caption";
        ASSERT_EQ(windowId_.find('\n'), std::string::npos) << "more than one window with the caption";
    }

    // The search takes a regular expression; the anchors keep out windows whose title merely
    // contains the caption.
    static std::string FindWindow() { return Run({"xdotool", "search", "--name", std::string("^") + caption + "$"}); }

    // The X window of a message box with that title; xwininfo shows titles in UTF-8 where xdotool cannot.
    static std::string FindMessageBox(const std::string& title)
    {
        // Uses RunProgram directly, so a failing xwininfo counts as a box not found yet and the
        // caller can try again.
        std::istringstream lines(RunProgram({"xwininfo", "-root", "-children"}).Output);
        for (std::string line; std::getline(lines, line);)
            if (line.find('"' + title + '"') != std::string::npos) {
                // A line of the list starts with the window's id, followed by the title in quotes.
                // Searching with the quotes keeps a longer title that contains this one from
                // matching.
                std::istringstream words(line);
                std::string id;
                words >> id;
                return id;
            }
        return {};
    }

    bool WaitForEvent(Event::Type kind)
    {
        const std::int64_t deadline = Clock::NowMs() + patienceMs;
        while (const std::optional<Event> event = window_->WaitEvent(deadline))
            if (event->Kind == kind)
                return true;
        return false;
    }

    // The next events but for pointer motion and requests to draw again (and the pointer leaving a window,
    // where `leaving` is false).
    std::vector<Event> NextInput(std::size_t count, bool leaving = true)
    {
        std::vector<Event> input;
        const std::int64_t deadline = Clock::NowMs() + patienceMs;
        while (input.size() < count) {
            const std::optional<Event> event = window_->WaitEvent(deadline);
            if (!event)
                break;
            if (event->Kind != Event::Type::MouseMove && event->Kind != Event::Type::Expose &&
                (leaving || event->Kind != Event::Type::MouseLeave))
                input.push_back(*event);
        }
        return input;
    }

    // Needs the id that OpenShown stores.
    std::string Property(const std::string& name) const { return Run({"xprop", "-id", windowId_, name}); }

    // The screen's pixels where the client area is, as 0x00RRGGBB words, rows top first.
    static std::vector<std::uint32_t> ScreenPixels(const WindowBox& area)
    {
        // The folder holds the screenshot between the two programs and lives until the pixels have
        // been read.
        const TempFolder folder;
        const std::string shot = folder.PathOf("screen.xwd");
        Run({"xwd", "-root", "-silent", "-out", shot});
        // Width, height and offsets in ImageMagick's form: an area of 115 by 216 at (10, 20)
        // becomes "115x216+10+20".
        const std::string crop = std::to_string(area.Width) + "x" + std::to_string(area.Height) + "+" +
                                 std::to_string(area.Left) + "+" + std::to_string(area.Top);
        // The output is raw bytes, three to a pixel, so it must not be trimmed as text: a last
        // blue value of 10 is the same byte as a line end.
        const std::string rgb =
            Run({"/usr/bin/convert", "xwd:" + shot, "-crop", crop, "+repage", "-depth", "8", "rgb:-"}, false);
        std::vector<std::uint32_t> pixels;
        // The bytes go through unsigned char because a plain char may be signed, and 0xF0 would
        // then widen to a negative number and fill the bits above its own.
        for (std::size_t at = 0; at + 2 < rgb.size(); at += 3)
            pixels.push_back(static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[at])) << 16 |
                             static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[at + 1])) << 8 |
                             static_cast<unsigned char>(rgb[at + 2]));
        return pixels;
    }

    // The program's output, without the line end of text output.
    static std::string Run(const std::vector<std::string>& arguments, bool text = true)
    {
        // A failing program is recorded without ending the test, since GoogleTest's fatal
        // assertions cannot be used in a function that returns a value.
        ProgramResult result = RunProgram(arguments);
        EXPECT_EQ(result.ExitCode, 0) << arguments[0] << " failed";
        while (text && !result.Output.empty() && result.Output.back() == '\n')
            result.Output.pop_back();
        return result.Output;
    }

    // Names of the tools not found, separated by commas; empty means that the tests can run.
    static inline std::string missing_;
    static inline std::unique_ptr<VirtualDisplay> display_;
    // What the desktop asks for, set by the fixtures of enlarged windows before the window is made.
    std::optional<std::string> gdkScale_;
    std::optional<std::string> xResources_;  // the root window's RESOURCE_MANAGER
    // Declared before window_, so that even without TearDown the backend would be destroyed first.
    std::unique_ptr<ScopedEnvironment> environment_;
    std::unique_ptr<backend::Backend> window_;
    // The id in decimal, as xdotool prints it; tests that need a number or the hexadecimal form
    // convert it.
    std::string windowId_;
    TestPicture icon_{32, 32};
};

TEST_F(SdlWindowTest, OpensACentredFixedDialogThatShowsTheFrame)
{
    ASSERT_NO_FATAL_FAILURE(OpenShown());
    const WindowBox geometry = ClientBox(windowId_);
    EXPECT_EQ(geometry.Left, centredLeft);
    EXPECT_EQ(geometry.Top, centredTop);
    EXPECT_EQ(geometry.Width, clientWidth);
    EXPECT_EQ(geometry.Height, clientHeight);

    // Equal minimum and maximum sizes are how an X window tells a window manager that the user
    // cannot resize it.
    const std::string sizeHints = Property("WM_NORMAL_HINTS");
    EXPECT_NE(sizeHints.find("minimum size: 115 by 216"), std::string::npos) << sizeHints;
    EXPECT_NE(sizeHints.find("maximum size: 115 by 216"), std::string::npos) << sizeHints;
    EXPECT_NE(Property("_NET_WM_ICON").find("Icon (32 x 32)"), std::string::npos);
    // SDL by default asks the compositor to step aside, as for a game. A property that is absent
    // passes too, because the text is then not found.
    EXPECT_EQ(Property("_NET_WM_BYPASS_COMPOSITOR").find("= 1"), std::string::npos);
    // SDL turns the screen saver off by default when its video part starts, which a desktop
    // program has to undo.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    EXPECT_EQ(window_->Screen().Width, VirtualDisplay::Width);
    EXPECT_EQ(window_->Screen().Height, VirtualDisplay::Height);

    const TestPicture picture(clientWidth, clientHeight);
    window_->Present(picture.AsFrame());
    EXPECT_EQ(ScreenPixels(geometry), picture.Pixels);
    // SDL may destroy a window and create another to change how it is drawn; the id would then
    // differ.
    EXPECT_EQ(FindWindow(), windowId_) << "the window was made again to present the frame";
}

TEST_F(SdlWindowTest, GrowsAndShrinksKeepingItsTopEdge)
{
    ASSERT_NO_FATAL_FAILURE(OpenShown());

    const TestPicture tall(clientWidth, grownHeight);
    window_->ResizeClient(tall.AsFrame());
    const WindowBox grown = ClientBox(windowId_);
    EXPECT_EQ(grown, (WindowBox{centredLeft, centredTop, clientWidth, grownHeight}));
    // The size hints have to follow the resize, or a window manager would hold the window to its
    // old fixed size.
    EXPECT_NE(Property("WM_NORMAL_HINTS").find("maximum size: 115 by 516"), std::string::npos);
    EXPECT_EQ(ScreenPixels(grown), tall.Pixels);

    const TestPicture picture(clientWidth, clientHeight);
    window_->ResizeClient(picture.AsFrame());
    const WindowBox shrunk = ClientBox(windowId_);
    EXPECT_EQ(shrunk, (WindowBox{centredLeft, centredTop, clientWidth, clientHeight}));
    EXPECT_EQ(ScreenPixels(shrunk), picture.Pixels);
}

// The work area that a window manager names on the root window, for as long as this lives.
class RootWorkArea {
public:
    RootWorkArea(int top, int bottom)
    {
        // The property is left, top, width and height, so the bottom edge becomes a height: (40,
        // 840) gives top 40 and height 800.
        const std::string area = "0," + std::to_string(top) + "," + std::to_string(VirtualDisplay::Width) + "," +
                                 std::to_string(bottom - top);
        RunProgram({"xprop", "-root", "-format", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", area});
    }
    // The display outlives the test, so a property left behind would change where windows go in
    // the tests after it.
    ~RootWorkArea() { RunProgram({"xprop", "-root", "-remove", "_NET_WORKAREA"}); }
    // A copy would remove the property when it is destroyed, while the original still relies on
    // it.
    RootWorkArea(const RootWorkArea&) = delete;
    RootWorkArea& operator=(const RootWorkArea&) = delete;
};

TEST_F(SdlWindowTest, GrowingPastTheWorkAreaMovesUpJustEnoughAndShrinkingLeavesItThere)
{
    // A desktop's panels, 40 pixels high above the work area and 184 below it.
    constexpr int areaBottom = 840;
    const RootWorkArea workArea(40, areaBottom);
    ASSERT_NO_FATAL_FAILURE(OpenShown());
    // The premise of the test: from its centred top the grown window would pass the bottom of the
    // work area. To end at 840 with 516 rows it must start at 324.
    ASSERT_GT(centredTop + grownHeight, areaBottom);

    const TestPicture tall(clientWidth, grownHeight);
    window_->ResizeClient(tall.AsFrame());
    const WindowBox grown = ClientBox(windowId_);
    EXPECT_EQ(grown, (WindowBox{centredLeft, areaBottom - grownHeight, clientWidth, grownHeight}));
    EXPECT_EQ(ScreenPixels(grown), tall.Pixels);

    // The temporary picture lives to the end of the statement, so its pixels are there for the
    // whole call. The expected top is still 324, not the centred one.
    window_->ResizeClient(TestPicture(clientWidth, clientHeight).AsFrame());
    EXPECT_EQ(ClientBox(windowId_), (WindowBox{centredLeft, areaBottom - grownHeight, clientWidth, clientHeight}));
}

// An X window has no background, so the part that comes into view as it grows would show what was on the
// screen there until the frame is drawn.
TEST_F(SdlWindowTest, GrowingShowsTheNewFrameInTheNewPartAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(OpenShown());
    const TestPicture picture(clientWidth, clientHeight);
    const TestPicture tall(clientWidth, grownHeight);
    window_->Present(picture.AsFrame());

    const int row = (clientHeight + grownHeight) / 2;
    const auto rowStart = tall.Pixels.begin() + row * clientWidth;
    GrowthWatch watch(display_->Name(), std::stoul(windowId_), grownHeight, {centredLeft, centredTop + row},
                      std::vector<std::uint32_t>(rowStart, rowStart + clientWidth));
    // Each round the watch looks at the grown window at least once before it shrinks again.
    for (int round = 0; round < 5; ++round) {
        const int looked = watch.GrownLooks();
        window_->ResizeClient(tall.AsFrame());
        ASSERT_TRUE(WaitFor([&] { return watch.GrownLooks() > looked; }, 5)) << "round " << round;
        window_->ResizeClient(picture.AsFrame());
        ASSERT_TRUE(WaitFor([&] { return ClientBox(windowId_).Height == clientHeight; }, 5)) << "round " << round;
    }
    const GrowthWatch::Seen seen = watch.Stop();
    EXPECT_GT(seen.Grown, 0) << "the window was never seen grown";
    EXPECT_EQ(seen.Stale, 0) << "looks at the grown window, of " << seen.Grown << ", that showed something else";
}

// A point inside the client area, and where it is on the screen.
constexpr int pointX = 30;
constexpr int pointY = 40;
// Valid for an unscaled window that still has its first position; the enlarged tests work out
// their own screen position.
const std::string screenX = std::to_string(centredLeft + pointX);
const std::string screenY = std::to_string(centredTop + pointY);

// Fields not named keep their defaults, so comparing whole events also shows a field that was set
// unexpectedly.
Event Mouse(Event::Type kind, int button, int clicks)
{
    return {.Kind = kind, .X = pointX, .Y = pointY, .Button = button, .Clicks = clicks};
}

Event Wheel(int steps) { return {.Kind = Event::Type::MouseWheel, .X = pointX, .Y = pointY, .WheelSteps = steps}; }

Event KeyDown(Key key) { return {.Kind = Event::Type::KeyDown, .Pressed = key}; }

struct InputCase {
    const char* Name;
    std::vector<std::string> Actions;  // xdotool's commands after moving the pointer onto the point
    std::vector<Event> Expected;

    // Lets GoogleTest print the case's name in a failure instead of the bytes of the struct.
    friend void PrintTo(const InputCase& c, std::ostream* out) { *out << c.Name; }
};

class SdlInputTest : public SdlWindowTest, public testing::WithParamInterface<InputCase> {};

TEST_P(SdlInputTest, ReachesTheProgramAsItsOwnEvents)
{
    ASSERT_NO_FATAL_FAILURE(OpenShown());
    // The move and the actions go into one xdotool call, which carries them out in order. The
    // motion that the move causes is dropped by NextInput, so it is not among the expected events.
    std::vector<std::string> command{"xdotool", "mousemove", screenX, screenY};
    command.insert(command.end(), GetParam().Actions.begin(), GetParam().Actions.end());
    Run(command);
    EXPECT_EQ(NextInput(GetParam().Expected.size()), GetParam().Expected);
}

constexpr auto down = Event::Type::MouseDown;
constexpr auto up = Event::Type::MouseUp;

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlInputTest,
    testing::Values(InputCase{"LeftClick", {"click", "1"}, {Mouse(down, 1, 1), Mouse(up, 1, 1)}},
                    InputCase{"DoubleClick",
                              {"click", "--repeat", "2", "--delay", "80", "1"},
                              {Mouse(down, 1, 1), Mouse(up, 1, 1), Mouse(down, 1, 2), Mouse(up, 1, 2)}},
                    InputCase{"RightClick", {"click", "3"}, {Mouse(down, 3, 1), Mouse(up, 3, 1)}},
                    InputCase{"WheelAway", {"click", "4"}, {Wheel(1)}},
                    InputCase{"WheelTowards", {"click", "5"}, {Wheel(-1)}},
                    InputCase{"Keys",
                              {"key", "Up", "Down", "Prior", "Next", "Home", "End"},
                              {KeyDown(Key::Up), KeyDown(Key::Down), KeyDown(Key::PageUp), KeyDown(Key::PageDown),
                               KeyDown(Key::Home), KeyDown(Key::End)}},
                    InputCase{"PointerLeaves", {"mousemove", "5", "5"}, {Event{.Kind = Event::Type::MouseLeave}}}),
    CaseName());

// A tip is a window of its own, so it may reach far past the window; it stays on the screen and leaves the
// keys with the window.
TEST_F(SdlWindowTest, TipShowsBesideThePointerInAWindowOfItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(OpenShown());
    const TestPicture tip(120, 17);  // wider than the window, and reaching past it
    const WindowBox besidePointer{centredLeft + pointX, centredTop + pointY + 20, tip.Width, tip.Height};
    window_->ShowTooltip(pointX, pointY + 20, tip.AsFrame());
    EXPECT_EQ(ScreenPixels(besidePointer), tip.Pixels);
    EXPECT_EQ(FindWindow(), windowId_) << "the tip took the window's caption";

    window_->ShowTooltip(VirtualDisplay::Width - centredLeft - 100, VirtualDisplay::Height, tip.AsFrame());
    const WindowBox corner{VirtualDisplay::Width - tip.Width, VirtualDisplay::Height - tip.Height, tip.Width,
                           tip.Height};
    EXPECT_EQ(ScreenPixels(corner), tip.Pixels);
    EXPECT_NE(ScreenPixels(besidePointer), tip.Pixels) << "the tip before was not taken away";

    window_->HideTooltip();
    EXPECT_NE(ScreenPixels(corner), tip.Pixels);
    Run({"xdotool", "mousemove", screenX, screenY, "key", "Up"});
    EXPECT_EQ(NextInput(1), std::vector<Event>{KeyDown(Key::Up)});
}

Event InBox(Event event)
{
    event.InBox = true;
    return event;
}

// The box is a dialog of its own over the window, a transient of it, and takes the keys; the window's input
// still comes, for the application to set aside.
TEST_F(SdlWindowTest, MessageBoxIsADialogOverTheWindowThatTakesTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(OpenShown());
    const std::string title = "Błąd zapisu – tapeta.bmp";
    const TestPicture picture(120, 90);  // wider than the window
    window_->SetCursor(backend::Cursor::AppStart);
    SDL_Cursor* const busy = SDL_GetCursor();
    window_->OpenBox(title, picture.AsFrame());
    EXPECT_NE(SDL_GetCursor(), busy) << "the box shows the busy pointer";
    std::string box;
    ASSERT_TRUE(WaitFor([&] { return !(box = FindMessageBox(title)).empty(); }, 5)) << "no box with the title";

    const WindowBox overWindow{centredLeft + (clientWidth - picture.Width) / 2,
                               centredTop + (clientHeight - picture.Height) / 2, picture.Width, picture.Height};
    EXPECT_EQ(ClientBox(box), overWindow);
    // The backend draws the box again when it is uncovered, while it waits for events.
    EXPECT_TRUE(WaitFor(
        [&] {
            window_->WaitEvent(Clock::NowMs());
            return ScreenPixels(overWindow) == picture.Pixels;
        },
        5));
    const std::string boxProperties =
        RunProgram({"xprop", "-id", box, "WM_TRANSIENT_FOR", "_NET_WM_WINDOW_TYPE", "WM_NORMAL_HINTS"}).Output;
    std::ostringstream parent;
    parent << "window id # 0x" << std::hex << std::stoul(windowId_);
    EXPECT_NE(boxProperties.find(parent.str()), std::string::npos) << boxProperties;
    EXPECT_NE(boxProperties.find("_NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos) << boxProperties;
    EXPECT_NE(boxProperties.find("maximum size: 120 by 90"), std::string::npos) << boxProperties;

    Run({"xdotool", "mousemove", screenX, screenY, "click", "1"});
    EXPECT_EQ(NextInput(2, false), (std::vector<Event>{Mouse(down, 1, 1), Mouse(up, 1, 1)}));
    Run({"xdotool", "key", "--window", box, "Return", "space", "Escape"});
    EXPECT_EQ(NextInput(3, false), (std::vector<Event>{InBox(KeyDown(Key::Enter)), InBox(KeyDown(Key::Space)),
                                                       InBox(KeyDown(Key::Escape))}));
    const WindowBox boxOnScreen = ClientBox(box);
    Run({"xdotool", "mousemove", std::to_string(boxOnScreen.Left + 10), std::to_string(boxOnScreen.Top + 20), "click",
         "1"});
    // SDL counts this click on from the one in the window; the box takes every press alike.
    const std::vector<Event> boxClick = NextInput(2, false);
    ASSERT_EQ(boxClick.size(), 2u);
    for (const auto& [event, kind] : {std::pair{boxClick[0], down}, std::pair{boxClick[1], up}}) {
        EXPECT_EQ(event.Kind, kind);
        EXPECT_EQ(std::pair(event.X, event.Y), std::pair(10, 20));
        EXPECT_TRUE(event.InBox);
    }

    window_->CloseBox();
    EXPECT_EQ(SDL_GetCursor(), busy) << "the window did not get its pointer back";
    EXPECT_TRUE(WaitFor([&] { return FindMessageBox(title).empty(); }, 5));
    Run({"xdotool", "mousemove", screenX, screenY, "key", "Up"});
    EXPECT_EQ(NextInput(1, false), std::vector<Event>{KeyDown(Key::Up)}) << "the window has the keys again";
}

// A window manager may give a fresh box the focus only after it shows, so that the user's first key, or the
// close of Alt+F4, still reaches the window: both are the box's, as the window takes no input while it shows.
TEST_F(SdlWindowTest, KeysAndTheCloseThatReachTheWindowWhileTheBoxShowsAreTheBoxs)
{
    ASSERT_NO_FATAL_FAILURE(OpenShown());
    const std::string title = "Pulvane - broken.jpg";
    const TestPicture picture(120, 90);
    window_->OpenBox(title, picture.AsFrame());
    ASSERT_TRUE(WaitFor([&] { return !FindMessageBox(title).empty(); }, 5)) << "no box with the title";
    // While the test sends them the backend reads no events, so it cannot hand the focus back to the box.
    Run({"xdotool", "windowfocus", "--sync", windowId_, "key", "Return"});
    ASSERT_TRUE(AskToClose(windowId_));
    EXPECT_EQ(NextInput(2, false),
              (std::vector<Event>{InBox(KeyDown(Key::Enter)), InBox({.Kind = Event::Type::Quit})}));

    window_->CloseBox();
    Run({"xdotool", "windowfocus", "--sync", windowId_, "key", "Up"});
    ASSERT_TRUE(AskToClose(windowId_));
    EXPECT_EQ(NextInput(2, false), (std::vector<Event>{KeyDown(Key::Up), Event{.Kind = Event::Type::Quit}}))
        << "the window has its keys and its close again";
}

// Where the desktop asks for a 2x screen, the window is twice as large each way and the program never knows.
class EnlargedSdlWindowTest : public SdlWindowTest {
protected:
    // Runs before SetUp, which passes the value on as GDK_SCALE.
    EnlargedSdlWindowTest() { gdkScale_ = "2"; }
};

TEST_F(EnlargedSdlWindowTest, ShowsEveryClientPixelAsABlockOfFour)
{
    ASSERT_NO_FATAL_FAILURE(OpenShown());
    const WindowBox geometry = ClientBox(windowId_);
    EXPECT_EQ(geometry, Centred(2 * clientWidth, 2 * clientHeight));
    const std::string sizeHints = Property("WM_NORMAL_HINTS");
    EXPECT_NE(sizeHints.find("maximum size: 230 by 432"), std::string::npos) << sizeHints;
    EXPECT_EQ(window_->Screen().Width, VirtualDisplay::Width) << "the wallpaper is made for the real screen";
    EXPECT_EQ(window_->Screen().Height, VirtualDisplay::Height);

    const TestPicture picture(clientWidth, clientHeight);
    window_->Present(picture.AsFrame());
    EXPECT_EQ(ScreenPixels(geometry), Enlarged(picture, 2));

    // 300 client rows become 600 on the screen, and the top edge stays as in the unscaled window.
    const TestPicture taller(clientWidth, 300);
    window_->ResizeClient(taller.AsFrame());
    const WindowBox grown = ClientBox(windowId_);
    EXPECT_EQ(grown, (WindowBox{geometry.Left, geometry.Top, 2 * clientWidth, 600}));
    EXPECT_EQ(ScreenPixels(grown), Enlarged(taller, 2));
}

TEST_F(EnlargedSdlWindowTest, TakesInputAndPlacesTipsInClientPixels)
{
    ASSERT_NO_FATAL_FAILURE(OpenShown());
    const WindowBox window = ClientBox(windowId_);
    // The last window pixel of the block that shows the client's point.
    Run({"xdotool", "mousemove", std::to_string(window.Left + 2 * pointX + 1),
         std::to_string(window.Top + 2 * pointY + 1), "click", "1", "click", "4"});
    // The click at the far corner of the block, 61 for client column 30, must be halved and
    // rounded down to 30; rounding up would give 31.
    EXPECT_EQ(NextInput(3), (std::vector<Event>{Mouse(down, 1, 1), Mouse(up, 1, 1), Wheel(1)}));

    const TestPicture tip(120, 17);
    window_->ShowTooltip(pointX, pointY + 20, tip.AsFrame());
    // Both the place and the size double: client (30, 60) is 60 right and 120 down from the
    // window's corner, and the tip covers 240 by 34.
    EXPECT_EQ(ScreenPixels({window.Left + 2 * pointX, window.Top + 2 * (pointY + 20), 2 * tip.Width, 2 * tip.Height}),
              Enlarged(tip, 2));
}

// KDE and XFCE say it in the X resources, among others.
// The box is enlarged as the window is, its work area given in client pixels, and its input comes in them.
TEST_F(EnlargedSdlWindowTest, ShowsTheBoxAtTheWindowsScale)
{
    ASSERT_NO_FATAL_FAILURE(OpenShown());
    EXPECT_EQ(window_->Scale(), 2);
    EXPECT_EQ(window_->WorkArea(), (backend::ScreenArea{0, 0, VirtualDisplay::Width / 2, VirtualDisplay::Height / 2}));
    const TestPicture picture(60, 40);
    const std::string title = "Pulvane - obraz.jpg";
    window_->OpenBox(title, picture.AsFrame());
    std::string box;
    ASSERT_TRUE(WaitFor([&] { return !(box = FindMessageBox(title)).empty(); }, 5)) << "no box with the title";
    const WindowBox shown = ClientBox(box);
    EXPECT_EQ(shown.Width, 120);
    EXPECT_EQ(shown.Height, 80);
    EXPECT_TRUE(WaitFor(
        [&] {
            window_->WaitEvent(Clock::NowMs());
            return ScreenPixels(shown) == Enlarged(picture, 2);
        },
        5));
    // At once after the move, which may give the box the focus: the click is taken all the same.
    Run({"xdotool", "mousemove", std::to_string(shown.Left + 2 * 25 + 1), std::to_string(shown.Top + 2 * 30 + 1),
         "click", "1"});
    const std::vector<Event> click = NextInput(2, false);
    ASSERT_EQ(click.size(), 2u);
    EXPECT_EQ(click[0].Kind, down);
    EXPECT_EQ(std::pair(click[0].X, click[0].Y), std::pair(25, 30));
    EXPECT_TRUE(click[0].InBox);
    window_->CloseBox();
}

// KDE and XFCE say it in the X resources, among others.
class XftDpiSdlWindowTest : public SdlWindowTest {
protected:
    // 288 is three times the usual 96 dots per inch, hence a scale of 3. The entries around it
    // make the backend pick the right line out of several.
    XftDpiSdlWindowTest() { xResources_ = "Xft.antialias:\t1\nXft.dpi:\t288\nXft.hinting:\t1\n"; }
};

TEST_F(XftDpiSdlWindowTest, IsEnlargedAsTheResourcesAsk)
{
    ASSERT_NO_FATAL_FAILURE(OpenShown());
    // Three times 115 by 216 is 345 by 648.
    EXPECT_EQ(ClientBox(windowId_), Centred(3 * clientWidth, 3 * clientHeight));
}

}  // namespace
