// The main window's start-up and lifecycle: made from its layout, shown with the catalogue of the program's
// folder, and destroyed with it.
#include "app/pulvane_c.h"

#include "MainWindowBinding.h"
#include "app/MainWindowLayout.h"
#include "app/MakerAddress.h"
#include "app/ProgramFolder.h"
#include "app/ResourceBitmap.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ThumbnailCacheLocation.h"
#include "platform/vcl/controls/Application.h"
#include "platform/win/CurrentDirectory.h"
#include "platform/win/ModuleFileName.h"

Tglowna* glowna = nullptr;

Tglowna::Tglowna(TComponent* owner) : TForm(owner)
{
    LoadBoundLayout(*this, MainWindowLayout, MainWindowBinding);
    Label2->SetCaption(MakerHost);
    LoadResourceBitmap(*Icon(), "ICON");
    LoadResourceBitmap(*BZapisz->Glyph(), "DISKETTE");
}

void Tglowna::FormShow(TObject*)
{
    SecondsLeft = 3;
    LoadResourceBitmap(*Bwiecej->Glyph(), "DOWN");
    WhileBusy([this] {
        LoadPictures(ProgramFolder());
        // A click while the catalogue was loading stopped the countdown before it began.
        zamykacz->SetEnabled(PBpoz->Visible());
        PBpoz->SetPosition(SecondsLeft);
        obrazki->SetRowCount(static_cast<int>(Pictures->size()));
    });
}

void Tglowna::FormDestroy(TObject*) { Pictures.reset(); }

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
        Application->ProcessMessages();
        return !Closing();
    };
    ::LoadPictures(folder, *Pictures, {.CacheFolder = UserThumbnailCacheFolder(), .Progress = progress});
}

void Tglowna::obrazkiDrawCell(TObject*, int col, int row, const TRect& rect, TGridDrawState)
{
    DrawPictureCell(Pictures.get(), *obrazki->Canvas(), col, row, rect);
}
