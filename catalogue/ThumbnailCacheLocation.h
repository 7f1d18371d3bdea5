#pragma once
#include <string_view>

#include "platform/vcl/SysUtils.h"

constexpr std::string_view ThumbnailCacheExtension = ".thumbnails";

// The user's thumbnail cache folder: "pulvane" in $XDG_CACHE_HOME when that is an absolute path, else in
// ~/.cache; empty when there is no home to name it from. It may not exist yet.
AnsiString UserThumbnailCacheFolder();

// The cache file of the picture folder (an absolute path) in the cache folder: one file a picture folder,
// named by a hash of its path, which the file also holds to tell it from another's.
AnsiString ThumbnailCacheFile(const AnsiString& cacheFolder, const AnsiString& pictureFolder);
