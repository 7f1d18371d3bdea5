/*
 * Runs the main window from its layout to its closing. The constructor ties handlers to the
 * layout's names, builds the controls and looks up their pointers; FormShow then loads the
 * catalogue and starts a countdown from 3. When that runs out, the timer composes a wallpaper from
 * a random decoded picture, sets it and closes the window. A click stops the countdown and leaves
 * the window open, where a double click on a picture makes the change instead. Pictures and
 * SecondsLeft carry the state between events.
 */
#include "app/pulvane_c.h"

#include <cstdlib>

#include "app/MainWindowLayout.h"
#include "app/MakerAddress.h"
#include "app/ProgramFolder.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ThumbnailCacheLocation.h"
#include "compose/Wallpaper.h"
#include "platform/backend/Clock.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/FormLoader.h"
#include "platform/win/CurrentDirectory.h"
#include "platform/win/ModuleFileName.h"
#include "platform/win/ShellExecute.h"
#include "platform/win/Sleep.h"
#include "resources/Resources.h"

Tglowna* glowna = nullptr;

namespace {

void LoadResourceBitmap(TBitmap& bitmap, std::string_view name)
{
    const auto bytes = FindResource(name);
    // An empty result means no such resource. The message passes the name's length because a
    // string_view need not end in a zero byte.
    if (bytes.empty())
        throw Exception(Format("Resource %.*s not found", static_cast<int>(name.size()), name.data()));
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    bitmap.LoadFromStream(&stream);
}

}  // namespace

Tglowna::Tglowna(TComponent* owner) : TForm(owner)
{
    using namespace std::placeholders;
    TFormHandlers handlers;
    // Each bound handler holds a bare pointer to this window, so it must not be called once the
    // window is gone.
    const auto notify = [this](void (Tglowna::*handler)(TObject*)) { return std::bind(handler, this, _1); };
    const auto stop = std::bind(&Tglowna::StopCountdown, this, _1, _2, _3, _4, _5);
    // The keys are the handler names as the layout spells them, so renaming one here means
    // renaming it there too.
    handlers.Notify = {
        {"FormCreate", notify(&Tglowna::FormCreate)},   {"FormShow", notify(&Tglowna::FormShow)},
        {"FormDestroy", notify(&Tglowna::FormDestroy)}, {"FormClick", notify(&Tglowna::FormClick)},
        {"obrazkiClick", notify(&Tglowna::FormClick)},  {"CBrunClick", notify(&Tglowna::Ignore)},
        {"CBSkalaClick", notify(&Tglowna::Ignore)},     {"CBKalendarzClick", notify(&Tglowna::Ignore)},
        {"PpolozenieClick", notify(&Tglowna::Ignore)},  {"zamykaczTimer", notify(&Tglowna::zamykaczTimer)},
        {"obrazkiDblClick", notify(&Tglowna::obrazkiDblClick)}, {"BwiecejClick", notify(&Tglowna::BwiecejClick)},
        {"Label2Click", notify(&Tglowna::Label2Click)}, {"BZapiszClick", notify(&Tglowna::BZapiszClick)},
    };
    // A press on one of these controls only stops the countdown; the calendar box gets its own
    // handler below because it also switches the place panel.
    for (const char* name : {"CBrunMouseDown", "CBSkalaMouseDown", "PpolozenieMouseDown", "GBPolozenieMouseDown",
                             "GBrozmiarMouseDown", "CBImieninyMouseDown"})
        handlers.Mouse[name] = stop;
    handlers.Mouse["CBKalendarzMouseDown"] = std::bind(&Tglowna::CBKalendarzMouseDown, this, _1, _2, _3, _4, _5);
    handlers.DrawCell["obrazkiDrawCell"] = std::bind(&Tglowna::obrazkiDrawCell, this, _1, _2, _3, _4, _5);
    LoadFormLayout(*this, MainWindowLayout, handlers);

    // The controls exist only once LoadFormLayout has run, so the lookups follow it. Each asks for
    // a name and a class, and both must fit the layout.
    zamykacz = FindComponent<TTimer>(*this, "zamykacz");
    CBrun = FindComponent<TCheckBox>(*this, "CBrun");
    Label2 = FindComponent<TLabel>(*this, "Label2");
    Bwiecej = FindComponent<TSpeedButton>(*this, "Bwiecej");
    obrazki = FindComponent<TDrawGrid>(*this, "obrazki");
    PBpoz = FindComponent<TProgressBar>(*this, "PBpoz");
    CBSkala = FindComponent<TCheckBox>(*this, "CBSkala");
    CBKalendarz = FindComponent<TCheckBox>(*this, "CBKalendarz");
    Panel1 = FindComponent<TPanel>(*this, "Panel1");
    Panel2 = FindComponent<TPanel>(*this, "Panel2");
    Panel3 = FindComponent<TPanel>(*this, "Panel3");
    BZapisz = FindComponent<TSpeedButton>(*this, "BZapisz");
    Ppolozenie = FindComponent<TPanel>(*this, "Ppolozenie");
    GBPolozenie = FindComponent<TGroupBox>(*this, "GBPolozenie");
    RBPolLG = FindComponent<TRadioButton>(*this, "RBPolLG");
    RBPolPG = FindComponent<TRadioButton>(*this, "RBPolPG");
    RBPolSR = FindComponent<TRadioButton>(*this, "RBPolSR");
    RBPolPD = FindComponent<TRadioButton>(*this, "RBPolPD");
    RBPolLD = FindComponent<TRadioButton>(*this, "RBPolLD");
    GBrozmiar = FindComponent<TGroupBox>(*this, "GBrozmiar");
    RBmaly = FindComponent<TRadioButton>(*this, "RBmaly");
    RBDuzy = FindComponent<TRadioButton>(*this, "RBDuzy");
    CBImieniny = FindComponent<TCheckBox>(*this, "CBImieniny");
    Panel4 = FindComponent<TPanel>(*this, "Panel4");

    Label2->SetCaption(MakerHost);
    LoadResourceBitmap(*Icon(), "ICON");
    LoadResourceBitmap(*BZapisz->Glyph(), "DISKETTE");
}

void Tglowna::FormShow(TObject*)
{
    SecondsLeft = 3;
    LoadResourceBitmap(*Bwiecej->Glyph(), "DOWN");
    // The grid stays disabled while loading, so a double click cannot pick from a half-built list.
    WhileBusy([this] {
        LoadPictures(ProgramFolder());
        // A click while the catalogue was loading stopped the countdown before it began.
        zamykacz->SetEnabled(PBpoz->Visible());
        PBpoz->SetPosition(SecondsLeft);
        obrazki->SetRowCount(static_cast<int>(Pictures->size()));
    });
}

// Pictures is null from here on, and the timer, the double click and RandomPicture dereference it
// without a check, so none of them may run later.
void Tglowna::FormDestroy(TObject*) { Pictures.reset(); }

void Tglowna::FormClick(TObject*)
{
    zamykacz->SetEnabled(false);
    PBpoz->SetVisible(false);
}

void Tglowna::zamykaczTimer(TObject*)
{
    // Checked anew on each tick. With nothing decoded the countdown still runs, but it ends in
    // Close with the desktop untouched.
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
    // RandomPicture has at least one candidate here, as the empty case returned above.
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
        ChangeWallpaper((*Pictures)[static_cast<std::size_t>(row)]->GetPictureFile());
    else
        SetBusy(false);
}

void Tglowna::BwiecejClick(TObject* sender)
{
    FormClick(sender);
    SetClientHeight(ClientHeight() + Bwiecej->Tag);
    // Read before Tag flips: a positive step has just opened the panel, so the glyph turns to UP.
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

// Keeps no count of callers, so a WhileBusy inside another would end the busy state as soon as the
// inner action finishes.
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

void Tglowna::ChangeWallpaper(const AnsiString& pictureFile)
{
    // Capturing by reference is enough, since WhileBusy runs the action before it returns.
    WhileBusy([&] { ApplyWallpaper(ComposeWallpaper(pictureFile)); });
}

AnsiString Tglowna::RandomPicture()
{
    // Seeding by the second means that two calls within one second, over an equal number of
    // candidates, pick the same index.
    std::srand(static_cast<unsigned>(Clock::NowMs() / 1000));
    const std::vector<const Obrazek*> candidates = DecodedPictures(*Pictures);
    if (candidates.empty())
        return {};
    // The remainder keeps the index in range: with 20 candidates, 47 gives 7. The empty list has
    // to be dealt with first, as a remainder by zero is undefined.
    const auto index = static_cast<std::size_t>(std::rand()) % candidates.size();
    return candidates[index]->GetPictureFile();
}

AnsiString Tglowna::ComposeWallpaper(const AnsiString& pictureFile) { return ::ComposeWallpaper(*this, pictureFile); }

void Tglowna::ApplyWallpaper(const AnsiString& fileName) { ::ApplyWallpaper(fileName); }

void Tglowna::StopCountdown(TObject* sender, TMouseButton, TShiftState, int, int) { FormClick(sender); }

void Tglowna::Ignore(TObject*) {}

void Tglowna::obrazkiDrawCell(TObject*, int col, int row, const TRect& rect, TGridDrawState)
{
    DrawPictureCell(Pictures.get(), *obrazki->Canvas(), col, row, rect);
}

AnsiString Tglowna::ProgramFolder()
{
    const AnsiString folder = FolderOfPath(ModuleFileName());
    SetCurrentDirectoryA(folder);
    return folder;
}

// The grid grows as the thumbnails arrive, and the window, shown already, keeps answering meanwhile.
void Tglowna::LoadPictures(const AnsiString& folder)
{
    Pictures = std::make_unique<TPictureList>();
    const auto progress = [this] {
        obrazki->SetRowCount(static_cast<int>(Pictures->size()));
        // Handling messages here lets a click reach FormClick in mid-load. Closing is read
        // afterwards, so a close handled in this call already shows in the answer.
        Application->ProcessMessages();
        return !Closing();
    };
    ::LoadPictures(folder, *Pictures, {.CacheFolder = UserThumbnailCacheFolder(), .Progress = progress});
}
