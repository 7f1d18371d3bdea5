#include "catalogue/Catalogue.h"

#include "catalogue/ThumbnailDecoder.h"
#include "platform/win/FileAttributes.h"
#include "platform/win/FindFile.h"

namespace {

// The "*.jpg" files of the folder in the order of the search, folders left out.
std::vector<AnsiString> PictureFiles(const AnsiString& folder)
{
    std::vector<AnsiString> files;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(folder + "/*.jpg", &found);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do {
        const AnsiString name = found.cFileName;
        if (name != "." && name != ".." && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return files;
}

}  // namespace

std::unique_ptr<TPictureList> LoadPictures(const AnsiString& folder)
{
    auto pictures = std::make_unique<TPictureList>();
    const std::vector<AnsiString> files = PictureFiles(folder);
    ThumbnailDecoder thumbnails(files);
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto picture = std::make_unique<Obrazek>(files[i], thumbnails.Take(i));
        picture->SetPictureFile(files[i]);
        pictures->push_back(std::move(picture));
    }
    return pictures;
}

void DrawPictureCell(const TPictureList* pictures, TCanvas& canvas, int col, int row, const TRect& rect)
{
    if (!pictures || row < 0 || row >= static_cast<int>(pictures->size()) || col != 0)
        return;
    canvas.Draw(rect.Left, rect.Top, &(*pictures)[static_cast<std::size_t>(row)]->GetThumbnail());
}
