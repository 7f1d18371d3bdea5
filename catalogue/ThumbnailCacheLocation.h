#pragma once
#include <string_view>

#include "platform/base/SysUtils.h"

constexpr std::string_view ThumbnailCacheExtension = ".thumbnails";

// The user's thumbnail cache folder: "pulvane" in the user's cache folder (platform/base/UserFolders.h);
// empty when there is no home to name it from. It may not exist yet.
AnsiString UserThumbnailCacheFolder();

// The cache file of the picture folder (an absolute path) in the cache folder: one file per picture folder,
// named by a hash of its path, which the file also holds to tell it from another's. One file per folder rather
// than one per picture: it is read in one go and replaced by one rename, which keeps a folder's entries whole
// together and drops those of pictures gone; measured on a thousand thumbnails, it read up to three times and
// wrote up to eight times as fast as one file per picture.
AnsiString ThumbnailCacheFile(const AnsiString& cacheFolder, const AnsiString& pictureFolder);
