/*
 * Drives the main window through its countdown, with a clock that moves when the tests or the
 * waiting code move it, so no real time passes. Most tests show the window and step it with Tick,
 * which advances the clock and fires the timer by hand. Two run the application's own loop
 * instead, with a WatchedBackend that notes the window's state at each opening, frame and message.
 * They check when the wallpaper changes, what stops the countdown, and what state the window is
 * left in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/pulvane_c.h"
#include "platform/base/Clock.h"
#include "platform/desktop/Monitors.h"
#include "platform/vcl/controls/Application.h"
#include "tests/support/ClockScope.h"
#include "tests/support/HeadlessMainWindow.h"
#include "tests/support/JpegFixture.h"

namespace {

namespace fs = std::filesystem;
constexpr std::int64_t Start = ClockScope::StartMs;

// The main window shown over its program folder, with the clock in the test's hand.
class Countdown : public HeadlessMainWindow {
protected:
    Countdown() { Headless().SetScreen({64, 48}); }

    // Moves the clock to the next tick and lets the timer fire.
    void Tick()
    {
        // The clock moves before the timer fires, so that the handler already sees the new second.
        clock_.Advance(1000);
        glowna->zamykacz->Fire();
    }

    ClockScope clock_{Start};
};

TEST_F(Countdown, CountsDownThenChangesTheWallpaperHalfASecondAfterZeroAndCloses)
{
    AddPicture("jeden.jpg", MakeJpeg({.Width = 32, .Height = 24}));
    ShowWindow();
    // The first value is the bar as the window shows it. The first tick leaves it at 3, the next
    // two give 2 and 1, and the fourth brings zero.
    std::vector<int> bar{glowna->PBpoz->Position()};
    for (int second = 1; second <= 3; ++second) {
        Tick();
        bar.push_back(glowna->PBpoz->Position());
        EXPECT_FALSE(fs::exists(Wallpaper()));
    }
    EXPECT_EQ(bar, (std::vector<int>{3, 3, 2, 1}));
    Tick();
    EXPECT_EQ(glowna->PBpoz->Position(), 0);
    // Four ticks make 4000 ms and the wait adds 500.
    EXPECT_EQ(Clock::NowMs(), Start + 4500) << "the change waits half a second after the last tick";
    EXPECT_TRUE(fs::exists(Wallpaper()));
    EXPECT_TRUE(glowna->Closing());
    EXPECT_FALSE(glowna->zamykacz->Enabled());
    EXPECT_FALSE(glowna->PBpoz->Visible());
    EXPECT_EQ(glowna->Cursor(), crDefault);
    EXPECT_TRUE(glowna->obrazki->Enabled());
    EXPECT_EQ(glowna->RandomPictures(SessionMonitors()), std::vector<AnsiString>{"jeden.jpg"})
        << "one picture is always the one chosen";
}

// With nothing to pick, a catalogue of broken pictures as much as an empty one, the window just closes. The
// log says why (the catalogue names a folder without pictures), and without a screen the status says that no
// wallpaper was made.
TEST_F(Countdown, WithNoPictureThatDecodedItClosesAtFourSecondsWithoutAWallpaper)
{
    // The empty folder has to come first, because the second pass adds the broken pictures to the
    // same folder.
    for (const bool broken : {false, true}) {
        if (broken) {
            AddPicture("a.jpg", {'n', 'o'});
            AddPicture("b.jpg", {});
        }
        // The first pass moved the clock on by four seconds, so it is set back for the same times
        // to hold again.
        clock_.Set(Start);
        shown_.Clear();
        ShowWindow();
        // Errors shown while the catalogue loads, one for each broken file, are counted apart from
        // those of the change itself.
        const std::size_t startErrors = shown_.Errors().size();
        EXPECT_EQ(startErrors, broken ? 2u : 0u);
        for (int second = 1; second <= 3; ++second) {
            Tick();
            EXPECT_FALSE(glowna->Closing()) << second;
        }
        testing::internal::CaptureStderr();
        Tick();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(glowna->Closing()) << broken;
        // With nothing to change, the half second after the last tick falls away: 4000 ms, not
        // 4500.
        EXPECT_EQ(Clock::NowMs(), Start + 4000);
        EXPECT_FALSE(fs::exists(Wallpaper()));
        EXPECT_EQ(shown_.Errors().size(), startErrors) << "no error is shown again";
        EXPECT_EQ(log, broken ? "pulvane: no picture in " + ProgramFolder().string() +
                                    " can be read: the wallpaper stays as it was\n"
                              : "");
        EXPECT_EQ(Application->ExitCode, 1) << broken;
        // Put back to 0 so that the second pass has to set the status itself.
        Application->ExitCode = 0;
    }
}

// Broken pictures stay in the catalogue, white; the automatic change never picks one while another decoded,
// whatever second it happens in, but a double click on one still tries it, as it always did.
TEST_F(Countdown, TheAutomaticPickPassesOverBrokenPictures)
{
    AddPicture("a-broken.jpg", {'n', 'o'});
    AddPicture("b.jpg", MakeJpeg({.Width = 32, .Height = 24}));
    AddPicture("c-broken.jpg", {});
    AddPicture("d.jpg", MakeJpeg({.Width = 24, .Height = 32}));
    ShowWindow();
    ASSERT_EQ(glowna->Pictures->size(), 4u);
    std::set<AnsiString> picked;
    // Forty different seconds are tried. Both readable pictures must turn up among the picks, and
    // neither broken one.
    for (int second = 0; second < 40; ++second) {
        clock_.Set(Start + second * 1000);
        picked.insert(glowna->RandomPictures(SessionMonitors()).front());
    }
    EXPECT_EQ(picked, (std::set<AnsiString>{"b.jpg", "d.jpg"}));

    shown_.Clear();
    // Row 0 holds a-broken.jpg. The handler is called directly, without mouse events.
    glowna->obrazki->SetRow(0);
    glowna->obrazkiDblClick(glowna->obrazki);
    EXPECT_TRUE(fs::exists(Wallpaper())) << "the desktop's colour alone";
    EXPECT_EQ(shown_.Errors().size(), 1u);
}

// A headless window that notes, each time it is shown something, how far the start had come.
class WatchedBackend : public backend::HeadlessBackend {
public:
    // The window's state at one call to the backend. What is "open", "frame" or the text of a
    // message box.
    struct Moment {
        std::string What;
        std::size_t Pictures = 0;
        bool GridEnabled = false;
        TCursor Cursor = crDefault;
        bool Counting = false;
    };

    void OpenWindow(const std::string& title, int width, int height, backend::Frame icon) override
    {
        // Each override notes the state before passing the call on, so a Moment shows the window
        // as it was when the call came.
        Note("open");
        HeadlessBackend::OpenWindow(title, width, height, icon);
    }
    void Present(backend::Frame frame) override
    {
        Note("frame");
        HeadlessBackend::Present(frame);
    }
    void RecordMessageBox(const std::string& title, const std::string& text, backend::MessageKind kind) override
    {
        Note(text);
        HeadlessBackend::RecordMessageBox(title, text, kind);
    }

    std::vector<Moment> Moments;

private:
    void Note(const std::string& what)
    {
        // The state is read from glowna, so the window must have been made before the backend is
        // first asked to open or show something.
        Moments.push_back({what, glowna->Pictures->size(), glowna->obrazki->Enabled(), glowna->Cursor(),
                           glowna->zamykacz->Enabled()});
    }
};

TEST_F(Countdown, TheWindowShowsAtOnceAndFillsBeforeTheCountdownStarts)
{
    AddPicture("a.jpg", MakeJpeg({.Width = 640, .Height = 480}));
    AddPicture("b.jpg", {'n', 'o'});
    AddPicture("c.jpg", MakeJpeg({.Width = 480, .Height = 640, .Progressive = true}));
    AddPicture("d.jpg", {});
    auto watched = std::make_unique<WatchedBackend>();
    // Moving the unique_ptr below hands over ownership but leaves the object in place, so this
    // reference stays good while the application keeps the backend.
    const WatchedBackend& backend = *watched;
    const HeadlessApplication watchedApplication(std::move(watched));
    // The window is made after the watching application is in place, and Run then goes through
    // loading, countdown and change in one call.
    CreateWindow();
    Application->Run();

    const std::vector<WatchedBackend::Moment>& moments = backend.Moments;
    ASSERT_FALSE(moments.empty());
    const WatchedBackend::Moment& open = moments.front();
    EXPECT_EQ(open.What, "open");
    EXPECT_EQ(open.Pictures, 0u) << "the window shows before any thumbnail";
    EXPECT_FALSE(open.GridEnabled);
    EXPECT_EQ(open.Cursor, crAppStart);
    EXPECT_FALSE(open.Counting);

    std::vector<std::pair<std::string, std::size_t>> messages;
    std::size_t shown = 0;
    for (const WatchedBackend::Moment& moment : moments) {
        EXPECT_GE(moment.Pictures, shown) << "the grid only grows, in catalogue order";
        shown = moment.Pictures;
        // Whatever is neither "open" nor "frame" is a message's text, kept with the number of
        // pictures in the grid at that time.
        if (moment.What != "open" && moment.What != "frame")
            messages.emplace_back(moment.What, moment.Pictures);
        // Pictures that are still missing while the timer is enabled would mean that the countdown
        // began too early.
        if (moment.Counting) {
            EXPECT_EQ(moment.Pictures, 4u) << "the countdown starts with the catalogue complete";
            EXPECT_TRUE(moment.GridEnabled);
        }
    }
    // The counts show that a message comes before its own picture joins the grid: 1 means a.jpg
    // alone is in when b.jpg fails, and 3 means a, b and c are in when d.jpg fails.
    EXPECT_EQ(messages, (std::vector<std::pair<std::string, std::size_t>>{
                            {"Not a JPEG file: starts with 0x6e 0x6f.", 1}, {"Empty input file.", 3}}))
        << "each broken picture's message over the window, as its item is made";
    // Without this, the checks on counting moments in the loop above would pass even if the
    // countdown never started.
    EXPECT_TRUE(std::ranges::any_of(moments, &WatchedBackend::Moment::Counting));
    EXPECT_TRUE(fs::exists(Wallpaper())) << "the countdown ran out and changed the wallpaper";
}

TEST_F(Countdown, AClickWhileTheCatalogueLoadsStopsTheCountdownBeforeItStarts)
{
    AddPicture("a.jpg", MakeJpeg({.Width = 640, .Height = 480}));
    auto watched = std::make_unique<WatchedBackend>();
    const WatchedBackend& backend = *watched;
    // The press and release are queued before the loop runs, so they are waiting from the start,
    // ahead of the end of loading.
    for (const auto kind : {backend::Event::Type::MouseDown, backend::Event::Type::MouseUp})
        watched->PushEvent({.Kind = kind, .X = 60, .Y = 205});  // the window's own background
    const HeadlessApplication watchedApplication(std::move(watched));
    CreateWindow();
    Application->Run();
    ASSERT_FALSE(backend.Moments.empty());
    // The timer must not be enabled at any noted moment, not even briefly between two frames.
    EXPECT_FALSE(std::ranges::any_of(backend.Moments, &WatchedBackend::Moment::Counting));
    EXPECT_FALSE(fs::exists(Wallpaper()));
}

TEST_F(Countdown, AClickOnTheGridStopsItForGood)
{
    AddPicture("jeden.jpg", MakeJpeg({.Width = 32, .Height = 24}));
    ShowWindow();
    Tick();
    Tick();
    glowna->Dispatcher().MouseDown(mbLeft, 1, 50, 50);
    glowna->Dispatcher().MouseUp(mbLeft, 50, 50);
    // Two ticks have passed and five more follow, well beyond the fourth, which would have changed
    // the wallpaper and closed the window.
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_FALSE(glowna->Closing());
    EXPECT_FALSE(fs::exists(Wallpaper()));
    // The value the second tick left: the later ticks must not count on.
    EXPECT_EQ(glowna->SecondsLeft, 1);
}

TEST_F(Countdown, ADoubleClickAppliesThePictureAndLeavesTheWindowOpen)
{
    AddPicture("a.jpg", MakeJpeg({.Width = 32, .Height = 24}));
    AddPicture("b.jpg", MakeJpeg({.Width = 64, .Height = 48, .Colour = JpegColour::Grey}));
    ShowWindow();
    TInputDispatcher& input = glowna->Dispatcher();
    // A double click arrives as two presses, each with its release; the second press carries the
    // click count 2.
    input.MouseDown(mbLeft, 1, 50, 80);  // the second row
    input.MouseUp(mbLeft, 50, 80);
    input.MouseDown(mbLeft, 2, 50, 80);
    input.MouseUp(mbLeft, 50, 80);
    ASSERT_TRUE(fs::exists(Wallpaper()));
    TBitmap wallpaper;
    wallpaper.LoadFromFile(Wallpaper().string());
    EXPECT_EQ(wallpaper.Width(), 64);
    // One pixel tells the two pictures apart: a.jpg is in colour, while b.jpg is grey and as large
    // as the screen, so equal channels point to b.jpg.
    const TColor grey = PixelToColor(wallpaper.ScanLine(10)[10]);
    EXPECT_TRUE(GetRValue(grey) == GetGValue(grey) && GetGValue(grey) == GetBValue(grey))
        << "the grey picture of the second row fills the screen";
    EXPECT_FALSE(glowna->Closing());
    EXPECT_FALSE(glowna->zamykacz->Enabled());
    EXPECT_TRUE(glowna->obrazki->Enabled());
    EXPECT_EQ(glowna->obrazki->Cursor(), crDefault);
}

TEST_F(Countdown, AFailedChangeLeavesTheWindowOpenWithCursorAndGridRestored)
{
    AddPicture("jeden.jpg", MakeJpeg({.Width = 32, .Height = 24}));
    WriteFileBytes(Wallpaper().string(), {'o', 'l', 'd'});
    // Without write permission the old wallpaper cannot be replaced, which makes the change on the
    // fourth tick fail.
    fs::permissions(Wallpaper(), fs::perms::owner_read);
    ShowWindow();
    for (int second = 1; second <= 3; ++second)
        Tick();
    // The exception passes through the timer's handler to the test, so the checks below see what
    // the window put back on the way out.
    EXPECT_THROW(Tick(), Exception);
    EXPECT_FALSE(glowna->Closing());
    EXPECT_EQ(glowna->Cursor(), crDefault);
    EXPECT_TRUE(glowna->obrazki->Enabled());
    // The old bytes must survive whole: a failed change may neither empty the file nor write part
    // of a new one.
    EXPECT_EQ(ReadFileBytes(Wallpaper().string()), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    fs::permissions(Wallpaper(), fs::perms::owner_all);
}

}  // namespace
