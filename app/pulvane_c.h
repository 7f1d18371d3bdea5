#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "catalogue/Obrazek.h"
#include "platform/desktop/Monitor.h"
#include "platform/vcl/controls/Buttons.h"
#include "platform/vcl/controls/ComCtrls.h"
#include "platform/vcl/controls/ExtCtrls.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/Grids.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/vcl/registry/Registry.h"

// The main window: the thumbnails, the countdown and the settings panel, and all the program's behaviour
// in its event handlers.
class Tglowna : public TForm {
public:
    explicit Tglowna(TComponent* owner);

    TTimer* zamykacz;
    TCheckBox* CBrun;
    TLabel* Label2;
    TSpeedButton* Bwiecej;
    TDrawGrid* obrazki;
    TProgressBar* PBpoz;
    TCheckBox* CBSkala;
    TCheckBox* CBKalendarz;
    TPanel* Panel1;
    TPanel* Panel2;
    TPanel* Panel3;
    TSpeedButton* BZapisz;
    TPanel* Ppolozenie;
    TGroupBox* GBPolozenie;
    TRadioButton* RBPolLG;
    TRadioButton* RBPolPG;
    TRadioButton* RBPolSR;
    TRadioButton* RBPolPD;
    TRadioButton* RBPolLD;
    TGroupBox* GBrozmiar;
    TRadioButton* RBmaly;
    TRadioButton* RBDuzy;
    TCheckBox* CBImieniny;
    TPanel* Panel4;

    TRegistry* Registry = nullptr;
    // Empty until LoadPictures fills it, so that nothing that comes before finds no catalogue.
    std::unique_ptr<TPictureList> Pictures = std::make_unique<TPictureList>();
    std::int32_t SecondsLeft = 0;

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormDestroy(TObject* sender);
    void FormClick(TObject* sender);
    // Clicks and presses that only stop the countdown.
    void obrazkiClick(TObject* sender);
    void CBrunMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void CBSkalaMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void PpolozenieMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void GBPolozenieMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void GBrozmiarMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void CBImieninyMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    // Clicks that need no action of their own (a check box's click still toggles it).
    void CBrunClick(TObject* sender);
    void CBSkalaClick(TObject* sender);
    void CBKalendarzClick(TObject* sender);
    void PpolozenieClick(TObject* sender);
    void zamykaczTimer(TObject* sender);
    void obrazkiDblClick(TObject* sender);
    void BwiecejClick(TObject* sender);
    void CBKalendarzMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void Label2Click(TObject* sender);
    void BZapiszClick(TObject* sender);
    void obrazkiDrawCell(TObject* sender, int col, int row, const TRect& rect, TGridDrawState state);

    // The folder of the program's executable, which it also makes the current folder.
    AnsiString ProgramFolder();
    void LoadPictures(const AnsiString& folder);
    // The automatic change's pictures, one for each of the monitors (the primary first), remembered: the next of
    // the folder's round (catalogue/PickRound.h) among the pictures that decoded, each monitor beside the primary
    // given one of its own shape (compose/MonitorPictures.h); empty when none decoded.
    std::vector<AnsiString> RandomPictures(const std::vector<Monitor>& monitors);
    // The pictures of a change to the picture file: it on the primary, and for each other monitor another of its
    // own shape, picked outside the round.
    std::vector<AnsiString> PicturesBeside(const AnsiString& pictureFile, const std::vector<Monitor>& monitors);
    // True when no picture of the catalogue decoded, which the log then says of a folder that has pictures (a
    // folder without any was named by the catalogue already).
    bool NoPictureCanBeUsed();
    // The wallpapers of the monitors from their pictures, the primary's first (which alone gets the calendar), or,
    // keeping the other monitors as they are, only for a monitor that has none yet.
    AnsiString ComposeWallpaper(const std::vector<Monitor>& monitors, const std::vector<AnsiString>& pictures,
                                bool keepOtherMonitors);
    // The same on the session's monitors, from the picture file and the pictures beside it (PicturesBeside).
    AnsiString ComposeWallpaper(const AnsiString& pictureFile, bool keepOtherMonitors = false);
    // Makes the file the desktop's wallpaper; whether the desktop took it.
    bool ApplyWallpaper(const AnsiString& fileName);
    // The automatic change, as the countdown makes it when it runs out: the round's pictures on the session's
    // monitors (RandomPictures); whether the desktop took the wallpaper.
    bool ChangeAutomatically();

    // The settings store; a failure shows its message box and the program goes on.
    void WriteSetting(const AnsiString& name, std::int32_t value);
    // -1 when the value is missing or cannot be read.
    std::int32_t ReadSetting(const AnsiString& name);
    bool AutoRunExists();
    void WriteAutoRun(const AnsiString& path);
    void DeleteAutoRun();

private:
    // Makes the pictures the monitors' wallpapers (ComposeWallpaper) with the busy cursor showing and the grid
    // disabled, and restores both afterwards, also when the change fails (the error then goes on to be shown);
    // whether the desktop took the wallpaper.
    bool ChangeWallpaper(const std::vector<Monitor>& monitors, const std::vector<AnsiString>& pictures,
                         bool keepOtherMonitors);
    // Runs the action with the busy cursor showing and the grid disabled, and restores both afterwards, also
    // when the action fails.
    void WhileBusy(const std::function<void()>& action);
    void SetBusy(bool busy);
    // The calendar's sub-options can be used only while the calendar is on; the panel's colour shows it.
    void SetCalendarPanelEnabled(bool enabled);
};

extern Tglowna* glowna;
