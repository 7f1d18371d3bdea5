#include "catalogue/ThumbnailCacheLocation.h"

#include "catalogue/Checksum.h"

#include <cstdlib>

namespace {

AnsiString Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

AnsiString UserThumbnailCacheFolder()
{
    if (const AnsiString cache = Environment("XDG_CACHE_HOME"); cache.starts_with('/'))
        return cache + "/pulvane";
    if (const AnsiString home = Environment("HOME"); home.starts_with('/'))
        return home + "/.cache/pulvane";
    return "";
}

AnsiString ThumbnailCacheFile(const AnsiString& cacheFolder, const AnsiString& pictureFolder)
{
    Checksum hash;
    hash.Add(pictureFolder.data(), pictureFolder.size());
    return cacheFolder + Format("/%016llx", static_cast<unsigned long long>(hash.Value())) +
           AnsiString(ThumbnailCacheExtension);
}
