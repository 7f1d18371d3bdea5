// The main window's countdown to the automatic change, and the user's commands.
#include "app/pulvane_c.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "app/OptionControls.h"
#include "app/ProgramFolder.h"
#include "app/ResourceBitmap.h"
#include "calendar/DrawCalendar.h"
#include "catalogue/Catalogue.h"
#include "catalogue/PickRound.h"
#include "compose/MonitorPictures.h"
#include "compose/Wallpaper.h"
#include "platform/base/Clock.h"
#include "platform/base/ProgramLog.h"
#include "platform/vcl/controls/Application.h"
#include "platform/win/ModuleFileName.h"
#include "platform/win/ShellExecute.h"
#include "platform/win/Sleep.h"

namespace {

// Copies the file names out in the order given, duplicates included, so the lists built from the
// result hold no pointers into the catalogue.
std::vector<AnsiString> FilesOf(const std::vector<const Obrazek*>& pictures)
{
    std::vector<AnsiString> files;
    for (const Obrazek* picture : pictures)
        files.push_back(picture->GetPictureFile());
    return files;
}

// The round of the program's folder, which the automatic change goes through.
PickRound FolderRound()
{
    // The folder is made absolute and normalised by its text, so one folder written in two ways
    // names one round: "/opt/x/../pulvane" becomes "/opt/pulvane". Symbolic links are not
    // resolved.
    const AnsiString folder = std::filesystem::absolute(FolderOfPath(ModuleFileName())).lexically_normal().string();
    return PickRound(UserPickRoundFile(folder), folder);
}

// The rules of the monitors beside the primary: each takes the pictures of its own shape, for which the pictures
// are measured where there is such a monitor.
std::vector<MonitorRule> RulesBesidePrimary(const std::vector<Monitor>& monitors,
                                            const std::vector<AnsiString>& pictures)
{
    // Index 0 is the primary, which gets no rule here, so the rule at position i belongs to
    // monitor i + 1. With one monitor or none the shapes stay empty and no picture is measured.
    std::vector<MonitorShape> shapes;
    for (std::size_t index = 1; index < monitors.size(); ++index)
        shapes.push_back({monitors[index].Place.Width, monitors[index].Place.Height});
    return shapes.empty() ? std::vector<MonitorRule>() : ShapeRules(MeasurePictures(pictures), shapes);
}

// The seed is the clock in milliseconds, so two generators made within the same millisecond give
// the same sequence.
std::mt19937_64 ClockSeeded() { return std::mt19937_64(static_cast<std::uint64_t>(Clock::NowMs())); }

}  // namespace

void Tglowna::FormClick(TObject*)
{
    zamykacz->SetEnabled(false);
    // Hiding the bar is also a signal: FormShow starts the timer after loading only if the bar is
    // still visible, so a click during loading cancels the countdown.
    PBpoz->SetVisible(false);
}

void Tglowna::obrazkiClick(TObject* sender) { FormClick(sender); }
void Tglowna::CBrunMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }
void Tglowna::CBSkalaMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }
void Tglowna::PpolozenieMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }
void Tglowna::GBPolozenieMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }
void Tglowna::GBrozmiarMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }
void Tglowna::CBImieninyMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }

// These stay although they do nothing: the layout binding needs a member function for every
// handler the layout names, so removing one that is still named there stops the build.
void Tglowna::CBrunClick(TObject*) {}
void Tglowna::CBSkalaClick(TObject*) {}
void Tglowna::CBKalendarzClick(TObject*) {}
void Tglowna::PpolozenieClick(TObject*) {}

void Tglowna::zamykaczTimer(TObject*)
{
    // Without a usable picture the countdown runs just the same, but it ends in a log line and a
    // closed window instead of a change.
    if (DecodedPictures(*Pictures).empty()) {
        if (SecondsLeft <= 0) {
            zamykacz->SetEnabled(false);
            PBpoz->SetVisible(false);
            NoPictureCanBeUsed();
            // As for a change that failed: without a screen, the status is all that says no wallpaper was made.
            if (Application->Backend().Headless())
                Application->ExitCode = 1;
            Close();
            return;
        }
        PBpoz->SetPosition(SecondsLeft);
        --SecondsLeft;
        return;
    }
    // The bar is set before the count drops. From FormShow's 3, three ticks show 3, 2 and 1, and
    // the fourth finds 0 and makes the change.
    if (SecondsLeft > 0) {
        PBpoz->SetPosition(SecondsLeft);
        --SecondsLeft;
        return;
    }
    PBpoz->SetPosition(SecondsLeft);
    Sleep(500);
    // The timer stops before the change starts. If the change throws, Close is skipped and the
    // window stays open, with no further tick to try again.
    zamykacz->SetEnabled(false);
    PBpoz->SetVisible(false);
    ChangeAutomatically();
    Close();
}

// Needs at least one decoded picture, because composing takes the first of the list; both callers
// check that beforehand. The monitors are read once, so the pictures picked and the wallpapers
// composed follow the same list.
bool Tglowna::ChangeAutomatically()
{
    const std::vector<Monitor> monitors = SessionMonitors();
    return ChangeWallpaper(monitors, RandomPictures(monitors), false);
}

void Tglowna::obrazkiDblClick(TObject*)
{
    zamykacz->SetEnabled(false);
    SetCursor(crAppStart);
    obrazki->SetCursor(crAppStart);
    // Lets the waiting messages be handled before the change occupies the program.
    Application->ProcessMessages();
    const int row = obrazki->Selection().Top;
    // The grid can have a selected row with no picture behind it: in an empty catalogue row 0
    // already fails, as 0 >= 0. SetBusy(false) then puts back the two cursors changed above.
    if (row >= static_cast<int>(Pictures->size())) {
        SetBusy(false);
        return;
    }
    const AnsiString picture = (*Pictures)[static_cast<std::size_t>(row)]->GetPictureFile();
    // The round is told before the change is tried, so the record does not depend on the change
    // succeeding.
    FolderRound().Record(picture);
    const std::vector<Monitor> monitors = SessionMonitors();
    ChangeWallpaper(monitors, PicturesBeside(picture, monitors), true);
}

void Tglowna::BwiecejClick(TObject* sender)
{
    FormClick(sender);
    // Tag holds the height the next click adds. Starting from 300, a click makes the window 300
    // taller, stores -300 and shows UP; the next takes the 300 off again, stores 300 and shows
    // DOWN. The sign has to be read before Tag is overwritten.
    SetClientHeight(ClientHeight() + Bwiecej->Tag);
    const bool opened = Bwiecej->Tag > 0;
    Bwiecej->Tag = opened ? -300 : 300;
    LoadResourceBitmap(*Bwiecej->Glyph(), opened ? "UP" : "DOWN");
}

// Acts on the state the box is about to take: the press comes before the box toggles.
void Tglowna::CBKalendarzMouseDown(TObject* sender, TMouseButton, TShiftState, int, int)
{
    FormClick(sender);
    SetCalendarPanelEnabled(!CBKalendarz->Checked());
}

void Tglowna::Label2Click(TObject*)
{
    ShellExecuteA(nullptr, nullptr, ("http://" + Label2->Caption()).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// Disabling the grid keeps a double-click from starting a change while the catalogue loads, when
// messages are still handled. The state is not counted: a WhileBusy inside another would end the
// outer one's busy state early.
void Tglowna::SetBusy(bool busy)
{
    SetCursor(busy ? crAppStart : crDefault);
    obrazki->SetCursor(busy ? crAppStart : crDefault);
    obrazki->SetEnabled(!busy);
}

void Tglowna::WhileBusy(const std::function<void()>& action)
{
    SetBusy(true);
    try {
        action();
    } catch (...) {
        SetBusy(false);
        throw;
    }
    SetBusy(false);
}

bool Tglowna::ChangeWallpaper(const std::vector<Monitor>& monitors, const std::vector<AnsiString>& pictures,
                              bool keepOtherMonitors)
{
    try {
        bool taken = false;
        // A desktop that refuses the wallpaper gives false here and leaves ExitCode alone; an
        // exception takes the path below.
        WhileBusy([&] { taken = ApplyWallpaper(ComposeWallpaper(monitors, pictures, keepOtherMonitors)); });
        return taken;
    } catch (...) {
        // Without a screen no one sees the box: the run's status tells whoever started it that no wallpaper was
        // made.
        if (Application->Backend().Headless())
            Application->ExitCode = 1;
        throw;
    }
}

bool Tglowna::NoPictureCanBeUsed()
{
    if (!DecodedPictures(*Pictures).empty())
        return false;
    if (!Pictures->empty())
        LogLine("no picture in " + FolderOfPath(ModuleFileName()) + " can be read: the wallpaper stays as it was");
    return true;
}

std::vector<AnsiString> Tglowna::RandomPictures(const std::vector<Monitor>& monitors)
{
    const std::vector<AnsiString> pictures = FilesOf(DecodedPictures(*Pictures));
    // The default rule stands for the primary and the shape rules follow in monitor order, so
    // three monitors give three rules and the picks line up with the monitors.
    std::vector<MonitorRule> rules{MonitorRule()};
    for (MonitorRule& rule : RulesBesidePrimary(monitors, pictures))
        rules.push_back(std::move(rule));
    std::mt19937_64 random = ClockSeeded();
    return FolderRound().Pick(pictures, rules, random);
}

std::vector<AnsiString> Tglowna::PicturesBeside(const AnsiString& pictureFile, const std::vector<Monitor>& monitors)
{
    // With A chosen from A and B, only B remains for the other monitors. With A alone in the
    // folder it is kept, so they show A too.
    std::vector<AnsiString> others = FilesOf(DecodedPictures(*Pictures));
    // The other monitors show other pictures wherever the folder has them.
    if (std::ranges::any_of(others, [&](const AnsiString& other) { return other != pictureFile; }))
        std::erase(others, pictureFile);
    std::mt19937_64 random = ClockSeeded();
    // A round of this change alone, which remembers nothing.
    std::vector<AnsiString> pictures = PickRound("", "").Pick(others, RulesBesidePrimary(monitors, others), random);
    // The chosen file goes in front only after the pick, which puts it at the primary's position.
    pictures.insert(pictures.begin(), pictureFile);
    return pictures;
}

AnsiString Tglowna::ComposeWallpaper(const AnsiString& pictureFile, bool keepOtherMonitors)
{
    const std::vector<Monitor> monitors = SessionMonitors();
    return ComposeWallpaper(monitors, PicturesBeside(pictureFile, monitors), keepOtherMonitors);
}

AnsiString Tglowna::ComposeWallpaper(const std::vector<Monitor>& monitors, const std::vector<AnsiString>& pictures,
                                     bool keepOtherMonitors)
{
    // The drawing function below holds these options by reference, so it may be called only until
    // this method returns.
    const CalendarOptions calendar = CalendarOptionsOf(*this);
    // The list must not be empty. From A, B and C, A goes to the primary, and B and C are passed
    // on for the other monitors.
    return ComposeWallpaperOn(
        monitors, pictures.front(), CBSkala->Checked(),
        [&](TBitmap& wallpaper, const TRect& workArea) { ::DrawCalendar(wallpaper, calendar, workArea); },
        {{pictures.begin() + 1, pictures.end()}, keepOtherMonitors});
}

// The leading :: reaches the free function; without it the method would call itself without end.
bool Tglowna::ApplyWallpaper(const AnsiString& fileName) { return ::ApplyWallpaper(fileName); }
