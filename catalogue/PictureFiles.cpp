/*
 * Lists a folder's picture files with one search over all names, leaving out directories and other
 * extensions.
 */
#include "catalogue/PictureFiles.h"

#include <string_view>

#include "platform/base/AsciiCase.h"
#include "platform/win/FileAttributes.h"
#include "platform/win/FindFile.h"

namespace {

bool EndsWithIgnoringCase(std::string_view name, std::string_view ending)
{
    // The size is tested first, because for a shorter name the subtraction would wrap round and
    // substr would throw.
    return name.size() >= ending.size() && SameIgnoringCase(name.substr(name.size() - ending.size()), ending);
}

bool IsPictureName(std::string_view name)
{
    return EndsWithIgnoringCase(name, ".jpg") || EndsWithIgnoringCase(name, ".jpeg");
}

}  // namespace

// One search of every name, filtered, keeps both extensions in the one order of the search.
std::vector<AnsiString> PictureFiles(const AnsiString& folder)
{
    std::vector<AnsiString> files;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(folder + "/*", &found);
    // A folder that cannot be searched gives an empty list, and there is no search to close.
    if (search == INVALID_HANDLE_VALUE)
        return files;
    // FindFirstFileA has already filled found, so its name is handled before the next is fetched.
    do {
        const AnsiString name = found.cFileName;
        if (name != "." && name != ".." && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            IsPictureName(name))
            files.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return files;
}
