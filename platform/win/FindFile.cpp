/*
 * Runs folder searches over a listing taken whole when the search opens, so later changes to the
 * folder do not show in it. FindFirstFileA reports the first entry and files the search under a
 * new handle; FindNextFileA steps through the rest, and FindClose frees it. One mutex guards the
 * table of searches, so calls from several threads take turns.
 */
#include "platform/win/FindFile.h"

#include <dirent.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/win/FolderListing.h"

namespace {

struct FolderSearch {
    std::vector<FolderEntry> Entries;
    std::size_t Next = 0;
};

// The open searches, owned here and reached by their handles. A handle is a serial number that is never
// handed out twice, so a closed handle cannot reach a later search.
struct OpenSearches {
    std::mutex Lock;
    std::map<HANDLE, std::unique_ptr<FolderSearch>> ByHandle;
    std::uintptr_t LastHandle = 0;
};

OpenSearches& Searches()
{
    static OpenSearches searches;
    return searches;
}

static_assert(sizeof(dirent::d_name) <= MAX_PATH, "every name a folder holds fits cFileName whole");

void Report(const FolderEntry& entry, WIN32_FIND_DATAA& findData)
{
    findData.dwFileAttributes = entry.Attributes;
    // copy returns how many bytes it copied, at most MAX_PATH - 1, so the NUL lands inside the
    // array.
    findData.cFileName[entry.Name.copy(findData.cFileName, MAX_PATH - 1)] = '\0';
}

}  // namespace

HANDLE FindFirstFileA(const AnsiString& pattern, WIN32_FIND_DATAA* findData)
{
    if (!findData)
        return INVALID_HANDLE_VALUE;
    const std::size_t nameStart = pattern.rfind('/') + 1;  // 0 when there is no folder part
    const AnsiString folder = nameStart == 0 ? AnsiString(".") : pattern.substr(0, nameStart);
    auto search =
        std::make_unique<FolderSearch>(FolderSearch{ListFolder(folder, std::string_view(pattern).substr(nameStart))});
    if (search->Entries.empty())
        return INVALID_HANDLE_VALUE;
    Report(search->Entries[search->Next++], *findData);

    OpenSearches& searches = Searches();
    const std::lock_guard lock(searches.Lock);
    const auto handle = reinterpret_cast<HANDLE>(++searches.LastHandle);
    searches.ByHandle.emplace(handle, std::move(search));
    return handle;
}

bool FindNextFileA(HANDLE search, WIN32_FIND_DATAA* findData)
{
    OpenSearches& searches = Searches();
    // Held until the entry is reported, so that FindClose on another thread cannot free the search
    // meanwhile.
    const std::lock_guard lock(searches.Lock);
    const auto found = searches.ByHandle.find(search);
    if (!findData || found == searches.ByHandle.end())
        return false;
    FolderSearch& open = *found->second;
    if (open.Next == open.Entries.size())
        return false;
    Report(open.Entries[open.Next++], *findData);
    return true;
}

bool FindClose(HANDLE search)
{
    OpenSearches& searches = Searches();
    const std::lock_guard lock(searches.Lock);
    return searches.ByHandle.erase(search) == 1;
}
