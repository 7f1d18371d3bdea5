#include "platform/win/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "platform/base/AsciiCase.h"
#include "platform/win/FileAttributes.h"
#include "platform/win/Wildcard.h"

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

DWORD AttributesOf(const struct stat& info, std::string_view name)
{
    DWORD attributes = 0;
    if (S_ISDIR(info.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (name.front() == '.')
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    // The owner's write bit, not access(): read-only is a property of the file, the same for root.
    if ((info.st_mode & S_IWUSR) == 0)
        attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes;
}

bool ComesBefore(const std::string& left, const std::string& right)
{
    const auto foldedLess = [](const std::string& a, const std::string& b) {
        return std::ranges::lexicographical_compare(a, b, {}, AsciiUpper, AsciiUpper);
    };
    if (foldedLess(left, right))
        return true;
    if (foldedLess(right, left))
        return false;
    return left < right;
}

}  // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder, std::string_view namePattern)
{
    std::vector<FolderEntry> entries;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir)
        return entries;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || !MatchesWildcard(name, namePattern))
            continue;
        // A link is what it points to; a dangling one is listed as itself, and an entry removed
        // since the folder was read is left out.
        struct stat info {};
        if (fstatat(dirfd(dir.get()), entry->d_name, &info, 0) != 0 &&
            fstatat(dirfd(dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        entries.push_back({std::string(name), AttributesOf(info, name)});
    }
    std::ranges::sort(entries, ComesBefore, &FolderEntry::Name);
    return entries;
}
