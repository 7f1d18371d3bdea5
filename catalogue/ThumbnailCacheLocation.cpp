/*
 * Works out where cache files live: one function names the user's folder, the other turns a
 * picture folder's path into a file name.
 */
#include "catalogue/ThumbnailCacheLocation.h"

#include "catalogue/Checksum.h"
#include "platform/base/UserFolders.h"

AnsiString UserThumbnailCacheFolder()
{
    try {
        return (UserCacheHome() / "pulvane").string();
    } catch (const Exception&) {
        return "";
    }
}

AnsiString ThumbnailCacheFile(const AnsiString& cacheFolder, const AnsiString& pictureFolder)
{
    Checksum hash;
    hash.Add(pictureFolder.data(), pictureFolder.size());
    // Padded with zeros to sixteen lower-case digits, as IsCacheFileName expects.
    return cacheFolder + Format("/%016llx", static_cast<unsigned long long>(hash.Value())) +
           AnsiString(ThumbnailCacheExtension);
}
