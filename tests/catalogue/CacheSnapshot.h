#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "tests/support/ShownMessages.h"

// What a start shows of the catalogue of the current folder: every thumbnail's pixels by name, and the
// messages, in the order they were shown.
struct CatalogueSnapshot {
    std::map<AnsiString, std::vector<TPixel>> Thumbnails;
    std::vector<AnsiString> Messages;

    bool operator==(const CatalogueSnapshot&) const = default;
};

inline std::vector<TPixel> PixelsOf(const TBitmap& bitmap)
{
    return {bitmap.ScanLine(0), bitmap.ScanLine(0) + static_cast<std::size_t>(bitmap.Width()) * bitmap.Height()};
}

// Builds the catalogue of the current folder with the cache folder given (empty: none) as a start does.
inline CatalogueSnapshot StartWithCache(const std::string& cacheFolder)
{
    const ShownMessages shown;
    TPictureList pictures;
    LoadPictures(std::filesystem::current_path().string(), pictures, {.CacheFolder = cacheFolder, .Progress = {}});
    CatalogueSnapshot snapshot{.Thumbnails = {}, .Messages = shown.Errors()};
    for (const auto& picture : pictures)
        snapshot.Thumbnails[picture->GetPictureFile()] = PixelsOf(picture->GetThumbnail());
    return snapshot;
}
