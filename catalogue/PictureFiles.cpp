#include "catalogue/PictureFiles.h"

#include "platform/pictures/PictureFormat.h"
#include "platform/win/FileAttributes.h"
#include "platform/win/FindFile.h"

// One search of every name, filtered, keeps every kind of picture in the one order of the search.
std::vector<AnsiString> PictureFiles(const AnsiString& folder)
{
    std::vector<AnsiString> files;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(folder + "/*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do {
        const AnsiString name = found.cFileName;
        if (name != "." && name != ".." && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsPictureName(name))
            files.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return files;
}
