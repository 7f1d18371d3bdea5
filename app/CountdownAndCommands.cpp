// The main window's countdown to the automatic change, and the user's commands.
#include "app/pulvane_c.h"

#include <cstdlib>

#include "app/OptionControls.h"
#include "app/ResourceBitmap.h"
#include "calendar/DrawCalendar.h"
#include "catalogue/Catalogue.h"
#include "compose/Wallpaper.h"
#include "platform/base/Clock.h"
#include "platform/vcl/controls/Application.h"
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

AnsiString Tglowna::RandomPicture()
{
    std::srand(static_cast<unsigned>(Clock::NowMs() / 1000));
    const std::vector<const Obrazek*> candidates = DecodedPictures(*Pictures);
    if (candidates.empty())
        return {};
    const auto index = static_cast<std::size_t>(std::rand()) % candidates.size();
    return candidates[index]->GetPictureFile();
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
