// The main window's countdown to the automatic change, and the user's commands.
#include "app/pulvane_c.h"

#include <filesystem>
#include <random>

#include "app/OptionControls.h"
#include "app/ProgramFolder.h"
#include "app/ResourceBitmap.h"
#include "calendar/DrawCalendar.h"
#include "catalogue/Catalogue.h"
#include "catalogue/PickRound.h"
#include "compose/Wallpaper.h"
#include "platform/base/Clock.h"
#include "platform/base/ProgramLog.h"
#include "platform/vcl/controls/Application.h"
#include "platform/win/ModuleFileName.h"
#include "platform/win/ShellExecute.h"
#include "platform/win/Sleep.h"

void Tglowna::FormClick(TObject*)
{
    zamykacz->SetEnabled(false);
    PBpoz->SetVisible(false);
}

void Tglowna::obrazkiClick(TObject* sender) { FormClick(sender); }
void Tglowna::CBrunMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }
void Tglowna::CBSkalaMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }
void Tglowna::PpolozenieMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }
void Tglowna::GBPolozenieMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }
void Tglowna::GBrozmiarMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }
void Tglowna::CBImieninyMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }

void Tglowna::CBrunClick(TObject*) {}
void Tglowna::CBSkalaClick(TObject*) {}
void Tglowna::CBKalendarzClick(TObject*) {}
void Tglowna::PpolozenieClick(TObject*) {}

void Tglowna::zamykaczTimer(TObject*)
{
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
    if (SecondsLeft > 0) {
        PBpoz->SetPosition(SecondsLeft);
        --SecondsLeft;
        return;
    }
    PBpoz->SetPosition(SecondsLeft);
    Sleep(500);
    zamykacz->SetEnabled(false);
    PBpoz->SetVisible(false);
    ChangeWallpaper(RandomPicture());
    Close();
}

void Tglowna::obrazkiDblClick(TObject*)
{
    zamykacz->SetEnabled(false);
    SetCursor(crAppStart);
    obrazki->SetCursor(crAppStart);
    Application->ProcessMessages();
    const int row = obrazki->Selection().Top;
    if (row < static_cast<int>(Pictures->size()))
        ChangeWallpaper((*Pictures)[static_cast<std::size_t>(row)]->GetPictureFile(), true);
    else
        SetBusy(false);
}

void Tglowna::BwiecejClick(TObject* sender)
{
    FormClick(sender);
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

void Tglowna::ChangeWallpaper(const AnsiString& pictureFile, bool keepOtherMonitors)
{
    try {
        WhileBusy([&] { ApplyWallpaper(ComposeWallpaper(pictureFile, keepOtherMonitors)); });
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

AnsiString Tglowna::RandomPicture()
{
    std::vector<AnsiString> candidates;
    for (const Obrazek* picture : DecodedPictures(*Pictures))
        candidates.push_back(picture->GetPictureFile());
    const AnsiString folder = std::filesystem::absolute(FolderOfPath(ModuleFileName())).lexically_normal().string();
    std::mt19937_64 random(static_cast<std::uint64_t>(Clock::NowMs()));
    return PickRound(UserPickRoundFile(folder), folder).PickOne(candidates, random);
}

AnsiString Tglowna::ComposeWallpaper(const AnsiString& pictureFile, bool keepOtherMonitors)
{
    OtherMonitorChoice others{{}, keepOtherMonitors};
    for (const Obrazek* picture : DecodedPictures(*Pictures))
        others.Pictures.push_back(picture->GetPictureFile());
    const CalendarOptions calendar = CalendarOptionsOf(*this);
    return ::ComposeWallpaper(
        pictureFile, CBSkala->Checked(),
        [&](TBitmap& wallpaper, const TRect& workArea) { ::DrawCalendar(wallpaper, calendar, workArea); }, others);
}

void Tglowna::ApplyWallpaper(const AnsiString& fileName) { ::ApplyWallpaper(fileName); }
