/*
 * Takes the entries of a cache file one by one through a callback, moving each picture that fits a
 * catalogue file into that file's place. The counts kept on the way then decide whether the cache
 * is outdated.
 */
#include "catalogue/KeptThumbnails.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "catalogue/ThumbnailCacheFile.h"
#include "platform/base/OpenedFile.h"

KeptThumbnails ReadKeptThumbnails(const AnsiString& cacheFile, const AnsiString& pictureFolder,
                                  const std::vector<AnsiString>& files,
                                  const std::vector<std::optional<PictureIdentity>>& identities)
{
    KeptThumbnails kept{.Pictures = std::vector<std::optional<DecodedPicture>>(files.size())};
    std::unordered_map<std::string_view, std::size_t> places;
    for (std::size_t i = 0; i < files.size(); ++i)
        places.emplace(files[i], i);
    std::size_t entries = 0;
    std::size_t taken = 0;
    const OpenedFile file(std::fopen(cacheFile.c_str(), "rb"));
    const bool whole =
        file && ReadThumbnailCache(file.get(), pictureFolder, [&](CachedThumbnail entry) {
            ++entries;
            const auto place = places.find(entry.Name);
            // A place already filled refuses a second entry, so taken counts distinct places. An
            // empty identity differs from every entry's.
            if (place == places.end() || kept.Pictures[place->second] || identities[place->second] != entry.Identity)
                return;
            kept.Pictures[place->second] = std::move(entry.Picture);
            ++taken;
        });
    // With 3 files, 4 entries and 3 taken, the leftover entry alone makes the cache outdated.
    kept.Outdated = taken != files.size() || (file && (!whole || entries != taken));
    return kept;
}
