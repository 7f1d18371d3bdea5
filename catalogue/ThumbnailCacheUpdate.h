#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "catalogue/PictureIdentity.h"
#include "catalogue/ThumbnailCacheFile.h"
#include "platform/base/OpenedFile.h"

// Writes a picture folder's cache file afresh, entry by entry while the catalogue is built, into a temporary
// beside it (".NAME.tmp-XXXXXX") that replaces it only on Commit, after the last entry: a reader sees the old
// file or the new one, whole, and two programs writing at once leave one of theirs. Dropped without Commit,
// or failing anywhere, the temporary goes and the old file stays. Nothing here is ever reported: a cache that
// cannot be made or written leaves the program as it is without one.
class ThumbnailCacheUpdate {
public:
    ThumbnailCacheUpdate(const AnsiString& cacheFile, const AnsiString& pictureFolder);
    ~ThumbnailCacheUpdate();
    ThumbnailCacheUpdate(const ThumbnailCacheUpdate&) = delete;
    ThumbnailCacheUpdate& operator=(const ThumbnailCacheUpdate&) = delete;

    void Add(std::string_view name, const PictureIdentity& identity, const DecodedPicture& picture);
    void Commit();

private:
    void Discard();

    AnsiString cacheFile_;
    AnsiString temporary_;
    OpenedFile file_;
    std::optional<ThumbnailCacheWriter> writer_;
};

// Removes the temporaries that writers killed on the way left in the cache folder: only names of the
// temporaries' pattern, and only those untouched for ten minutes, so that a writer at work keeps its own.
void ClearLeftTemporaries(const AnsiString& cacheFolder);
