#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/pulvane_c.h"
#include "platform/backend/Clock.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/vcl/Application.h"
#include "tests/app/ProgramFolderPictures.h"
#include "tests/support/TemporaryStore.h"

namespace {

namespace fs = std::filesystem;
constexpr std::int64_t Start = 1'700'000'000'000;

// The main window shown over the program's folder on the headless backend, with the clock in the test's hand.
class Countdown : public testing::Test {
protected:
    TemporaryStore store_;

    Countdown()
    {
        Clock::SetManual(Start);
        auto headless = std::make_unique<backend::HeadlessBackend>();
        headless->SetScreen({64, 48});
        Application->SetBackend(std::move(headless));
        Application->ClearShownErrors();
    }
    ~Countdown() override
    {
        Application->SetBackend(nullptr);
        Clock::UseSystem();
    }

    void ShowWindow()
    {
        Application->CreateForm(glowna);
        glowna->Show();
    }

    // Moves the clock to the next tick and lets the timer fire.
    void Tick()
    {
        Clock::Advance(1000);
        glowna->zamykacz->Fire();
    }

    fs::path Wallpaper() const { return ProgramFolderPictures::Folder() / "tapeta.bmp"; }

    ProgramFolderPictures pictures_;
};

TEST_F(Countdown, CountsDownThenChangesTheWallpaperHalfASecondAfterZeroAndCloses)
{
    pictures_.Add("jeden.jpg", MakeJpeg({.Width = 32, .Height = 24}));
    ShowWindow();
    std::vector<int> bar{glowna->PBpoz->Position()};
    for (int second = 1; second <= 3; ++second) {
        Tick();
        bar.push_back(glowna->PBpoz->Position());
        EXPECT_FALSE(fs::exists(Wallpaper()));
    }
    EXPECT_EQ(bar, (std::vector<int>{3, 3, 2, 1}));
    Tick();
    EXPECT_EQ(glowna->PBpoz->Position(), 0);
    EXPECT_EQ(Clock::NowMs(), Start + 4500) << "the change waits half a second after the last tick";
    EXPECT_TRUE(fs::exists(Wallpaper()));
    EXPECT_TRUE(glowna->Closing());
    EXPECT_FALSE(glowna->zamykacz->Enabled());
    EXPECT_FALSE(glowna->PBpoz->Visible());
    EXPECT_EQ(glowna->Cursor(), crDefault);
    EXPECT_TRUE(glowna->obrazki->Enabled());
    EXPECT_EQ(glowna->RandomPicture(), "jeden.jpg") << "one picture is always the one chosen";
}

// With nothing to pick, a catalogue of broken pictures as much as an empty one, the window just closes.
TEST_F(Countdown, WithNoPictureThatDecodedItClosesAtFourSecondsWithoutAWallpaper)
{
    for (const bool broken : {false, true}) {
        ProgramFolderPictures pictures;
        if (broken) {
            pictures.Add("a.jpg", {'n', 'o'});
            pictures.Add("b.jpg", {});
        }
        Clock::SetManual(Start);
        Application->ClearShownErrors();
        ShowWindow();
        const std::size_t startErrors = Application->ShownErrors().size();
        EXPECT_EQ(startErrors, broken ? 2u : 0u);
        for (int second = 1; second <= 3; ++second) {
            Tick();
            EXPECT_FALSE(glowna->Closing()) << second;
        }
        Tick();
        EXPECT_TRUE(glowna->Closing()) << broken;
        EXPECT_EQ(Clock::NowMs(), Start + 4000);
        EXPECT_FALSE(fs::exists(Wallpaper()));
        EXPECT_EQ(Application->ShownErrors().size(), startErrors) << "no error is shown again";
    }
}

// Broken pictures stay in the catalogue, white; the automatic change never picks one while another decoded,
// whatever second it happens in, but a double click on one still tries it, as it always did.
TEST_F(Countdown, TheAutomaticPickPassesOverBrokenPictures)
{
    pictures_.Add("a-broken.jpg", {'n', 'o'});
    pictures_.Add("b.jpg", MakeJpeg({.Width = 32, .Height = 24}));
    pictures_.Add("c-broken.jpg", {});
    pictures_.Add("d.jpg", MakeJpeg({.Width = 24, .Height = 32}));
    ShowWindow();
    ASSERT_EQ(glowna->Pictures->size(), 4u);
    std::set<AnsiString> picked;
    for (int second = 0; second < 40; ++second) {
        Clock::SetManual(Start + second * 1000);
        picked.insert(glowna->RandomPicture());
    }
    EXPECT_EQ(picked, (std::set<AnsiString>{"b.jpg", "d.jpg"}));

    Application->ClearShownErrors();
    glowna->obrazki->SetRow(0);
    glowna->obrazkiDblClick(glowna->obrazki);
    EXPECT_TRUE(fs::exists(Wallpaper())) << "the desktop's colour alone";
    EXPECT_EQ(Application->ShownErrors().size(), 1u);
}

// A headless window that notes, each time it is shown something, how far the start had come.
class WatchedBackend : public backend::HeadlessBackend {
public:
    struct Moment {
        std::string What;
        std::size_t Pictures = 0;
        bool GridEnabled = false;
        TCursor Cursor = crDefault;
        bool Counting = false;
    };

    void OpenWindow(const std::string& title, int width, int height, backend::Frame icon) override
    {
        Note("open");
        HeadlessBackend::OpenWindow(title, width, height, icon);
    }
    void Present(backend::Frame frame) override
    {
        Note("frame");
        HeadlessBackend::Present(frame);
    }
    void ShowMessageBox(const std::string& title, const std::string& text, backend::MessageKind kind) override
    {
        Note(text);
        HeadlessBackend::ShowMessageBox(title, text, kind);
    }

    std::vector<Moment> Moments;

private:
    void Note(const std::string& what)
    {
        Moments.push_back({what, glowna->Pictures->size(), glowna->obrazki->Enabled(), glowna->Cursor(),
                           glowna->zamykacz->Enabled()});
    }
};

TEST_F(Countdown, TheWindowShowsAtOnceAndFillsBeforeTheCountdownStarts)
{
    pictures_.Add("a.jpg", MakeJpeg({.Width = 640, .Height = 480}));
    pictures_.Add("b.jpg", {'n', 'o'});
    pictures_.Add("c.jpg", MakeJpeg({.Width = 480, .Height = 640, .Progressive = true}));
    pictures_.Add("d.jpg", {});
    auto watched = std::make_unique<WatchedBackend>();
    const WatchedBackend& backend = *watched;
    Application->SetBackend(std::move(watched));
    Application->CreateForm(glowna);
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
        if (moment.What != "open" && moment.What != "frame")
            messages.emplace_back(moment.What, moment.Pictures);
        if (moment.Counting) {
            EXPECT_EQ(moment.Pictures, 4u) << "the countdown starts with the catalogue complete";
            EXPECT_TRUE(moment.GridEnabled);
        }
    }
    EXPECT_EQ(messages, (std::vector<std::pair<std::string, std::size_t>>{
                            {"Not a JPEG file: starts with 0x6e 0x6f.", 1}, {"Empty input file.", 3}}))
        << "each broken picture's message over the window, as its item is made";
    EXPECT_TRUE(std::ranges::any_of(moments, &WatchedBackend::Moment::Counting));
    EXPECT_TRUE(fs::exists(Wallpaper())) << "the countdown ran out and changed the wallpaper";
}

TEST_F(Countdown, AClickWhileTheCatalogueLoadsStopsTheCountdownBeforeItStarts)
{
    pictures_.Add("a.jpg", MakeJpeg({.Width = 640, .Height = 480}));
    auto watched = std::make_unique<WatchedBackend>();
    const WatchedBackend& backend = *watched;
    for (const auto kind : {backend::Event::Type::MouseDown, backend::Event::Type::MouseUp})
        watched->PushEvent({.Kind = kind, .X = 60, .Y = 205});  // the window's own background
    Application->SetBackend(std::move(watched));
    Application->CreateForm(glowna);
    Application->Run();
    ASSERT_FALSE(backend.Moments.empty());
    EXPECT_FALSE(std::ranges::any_of(backend.Moments, &WatchedBackend::Moment::Counting));
    EXPECT_FALSE(fs::exists(Wallpaper()));
}

TEST_F(Countdown, AClickOnTheGridStopsItForGood)
{
    pictures_.Add("jeden.jpg", MakeJpeg({.Width = 32, .Height = 24}));
    ShowWindow();
    Tick();
    Tick();
    glowna->Dispatcher().MouseDown(mbLeft, 1, 50, 50);
    glowna->Dispatcher().MouseUp(mbLeft, 50, 50);
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_FALSE(glowna->Closing());
    EXPECT_FALSE(fs::exists(Wallpaper()));
    EXPECT_EQ(glowna->SecondsLeft, 1);
}

TEST_F(Countdown, ADoubleClickAppliesThePictureAndLeavesTheWindowOpen)
{
    pictures_.Add("a.jpg", MakeJpeg({.Width = 32, .Height = 24}));
    pictures_.Add("b.jpg", MakeJpeg({.Width = 64, .Height = 48, .Colour = JpegColour::Grey}));
    ShowWindow();
    TInputDispatcher& input = glowna->Dispatcher();
    input.MouseDown(mbLeft, 1, 50, 80);  // the second row
    input.MouseUp(mbLeft, 50, 80);
    input.MouseDown(mbLeft, 2, 50, 80);
    input.MouseUp(mbLeft, 50, 80);
    ASSERT_TRUE(fs::exists(Wallpaper()));
    TBitmap wallpaper;
    wallpaper.LoadFromFile(Wallpaper().string());
    EXPECT_EQ(wallpaper.Width(), 64);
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
    pictures_.Add("jeden.jpg", MakeJpeg({.Width = 32, .Height = 24}));
    WriteFileBytes(Wallpaper().string(), {'o', 'l', 'd'});
    fs::permissions(Wallpaper(), fs::perms::owner_read);
    ShowWindow();
    for (int second = 1; second <= 3; ++second)
        Tick();
    EXPECT_THROW(Tick(), Exception);
    EXPECT_FALSE(glowna->Closing());
    EXPECT_EQ(glowna->Cursor(), crDefault);
    EXPECT_TRUE(glowna->obrazki->Enabled());
    EXPECT_EQ(ReadFileBytes(Wallpaper().string()), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    fs::permissions(Wallpaper(), fs::perms::owner_all);
}

}  // namespace
