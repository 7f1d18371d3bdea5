// The options of the settings panel as the store keeps them: read into the controls when the window is
// made, written back by the save button.
#include "app/OptionControls.h"
#include "app/pulvane_c.h"
#include "platform/base/ProgramLog.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/SwayPathWord.h"
#include "platform/win/ModuleFileName.h"

namespace {

// sway and Hyprland start nothing of the autostart folder; their own configuration starts programs. The
// line for it is the program's path as a word that sway hands on unchanged to the shell its exec runs
// (a word that starts with a quote would lose its quotes), or as it is in Hyprland's, which has no quoting.
void SayWhenTheAutostartFolderIsNotRead(const AnsiString& program)
{
    const Desktop desktop = DetectDesktop();
    if (desktop != Desktop::Sway && desktop != Desktop::Hyprland)
        return;
    const std::optional<std::string> word = SwayPathWord(program);
    const AnsiString quoted = word ? AnsiString(*word) : AnsiString("(its path cannot be written there)");
    const bool sway = desktop == Desktop::Sway;
    LogLine(AnsiString(sway ? "sway" : "Hyprland") +
            " does not read the autostart folder; to start Pulvane at login, add this line to its configuration" +
            (sway ? " (~/.config/sway/config): exec " + quoted
                  : " (~/.config/hypr/hyprland.conf): exec-once = " + program));
}

}  // namespace

void Tglowna::SetCalendarPanelEnabled(bool enabled)
{
    Ppolozenie->SetEnabled(enabled);
    Ppolozenie->SetColor(enabled ? clBtnFace : clHighlightText);
}

void Tglowna::FormCreate(TObject*)
{
    // Ticked when the run value exists; the path stored in it is not compared.
    CBrun->SetChecked(AutoRunExists());
    CBSkala->SetChecked(ReadSetting("Scale") > 0);
    const bool calendar = ReadSetting("Kalendarz") > 0;
    CBKalendarz->SetChecked(calendar);
    SetCalendarPanelEnabled(calendar);

    const std::int32_t position = ReadSetting("polozenie");
    // The check also keeps -1, the answer for a missing value, from becoming a huge index. Code 3
    // selects bottom right; outside 0 to 4 the buttons stay as they were.
    if (position >= 0 && position < static_cast<std::int32_t>(PlaceButtons.size()))
        (this->*PlaceButtons[static_cast<std::size_t>(position)].Button)->SetChecked(true);
    GBPolozenie->Invalidate();

    const std::int32_t size = ReadSetting("Rozmiar");
    // Anything but 0 or 1 leaves both size buttons as they were.
    if (size == 0)
        RBmaly->SetChecked(true);
    else if (size == 1)
        RBDuzy->SetChecked(true);

    const std::int32_t nameDays = ReadSetting("imieniny");
    if (nameDays == 0 || nameDays == 1)
        CBImieniny->SetChecked(nameDays == 1);
}

void Tglowna::BZapiszClick(TObject*)
{
    WriteSetting("Scale", CBSkala->Checked() ? 1 : 0);
    if (CBrun->Checked()) {
        WriteAutoRun(ModuleFileName());
        SayWhenTheAutostartFolderIsNotRead(ModuleFileName());
    } else
        DeleteAutoRun();
    WriteSetting("Kalendarz", CBKalendarz->Checked() ? 1 : 0);

    std::int32_t position = 0;
    for (std::size_t code = 0; code < PlaceButtons.size(); ++code)
        if ((this->*PlaceButtons[code].Button)->Checked())
            position = static_cast<std::int32_t>(code);
    WriteSetting("Polozenie", position);

    WriteSetting("Rozmiar", RBDuzy->Checked() ? 1 : 0);
    WriteSetting("imieniny", CBImieniny->Checked() ? 1 : 0);
}
