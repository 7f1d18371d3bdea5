#include "catalogue/Catalogue.h"

#include "platform/win/FileAttributes.h"
#include "platform/win/FindFile.h"

std::unique_ptr<TPictureList> LoadPictures(const AnsiString& folder)
{
    auto pictures = std::make_unique<TPictureList>();
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(folder + "/*.jpg", &found);
    if (search == INVALID_HANDLE_VALUE)
        return pictures;
    do {
        const AnsiString name = found.cFileName;
        if (name == "." || name == ".." || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        auto picture = std::make_unique<Obrazek>(name);
        picture->SetPictureFile(name);
        pictures->push_back(std::move(picture));
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return pictures;
}

void DrawPictureCell(const TPictureList* pictures, TCanvas& canvas, int col, int row, const TRect& rect)
{
    if (!pictures || row < 0 || row >= static_cast<int>(pictures->size()) || col != 0)
        return;
    canvas.Draw(rect.Left, rect.Top, &(*pictures)[static_cast<std::size_t>(row)]->GetThumbnail());
}
