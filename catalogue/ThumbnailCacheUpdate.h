#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "catalogue/PictureIdentity.h"
#include "catalogue/ThumbnailCacheFile.h"
#include "platform/base/FileReplace.h"
#include "platform/base/OpenedFile.h"

// Writes a picture folder's cache file afresh, entry by entry while the catalogue is built, through the base's
// file replacement: a reader sees the old file or the new one, whole, and two programs writing at once leave
// one of theirs. Dropped without Commit, or failing anywhere, the temporary goes and the old file stays.
// Nothing here is ever reported: a cache that cannot be made or written leaves the program as it is without
// one.
class ThumbnailCacheUpdate {
public:
    ThumbnailCacheUpdate(const AnsiString& cacheFile, const AnsiString& pictureFolder);

    void Add(std::string_view name, const PictureIdentity& identity, const DecodedPicture& picture);
    void Commit();

private:
    void Discard();

    std::optional<FileReplacement> replacement_;
    OpenedFile file_;
    std::optional<ThumbnailCacheWriter> writer_;
};

// Removes the temporaries that writers killed on the way left in the cache folder, whatever their age, when no
// other copy of the program is writing there: only the temporaries of cache files, no other name.
void RemoveLeftCacheTemporariesUnderFolderLock(const AnsiString& cacheFolder);
