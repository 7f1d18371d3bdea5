#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "tests/support/ShownMessages.h"

// What a start shows of the catalogue of the current folder: every thumbnail's pixels by name, the messages
// in the order they were reported (the lines of the program's log, which every box writes too), and the texts of
// the boxes among them.
struct CatalogueSnapshot {
    std::map<AnsiString, std::vector<TPixel>> Thumbnails;
    std::vector<std::string> Messages;
    std::vector<std::string> Boxes;

    bool operator==(const CatalogueSnapshot&) const = default;
    // The same start with its boxes left aside: what it shows, whichever messages came in boxes.
    CatalogueSnapshot WithoutBoxes() const { return {.Thumbnails = Thumbnails, .Messages = Messages, .Boxes = {}}; }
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
    testing::internal::CaptureStderr();
    LoadPictures(std::filesystem::current_path().string(), pictures, {.CacheFolder = cacheFolder, .Progress = {}});
    std::istringstream log(testing::internal::GetCapturedStderr());
    CatalogueSnapshot snapshot{.Thumbnails = {}, .Messages = {}, .Boxes = shown.Errors()};
    for (std::string line; std::getline(log, line);)
        snapshot.Messages.push_back(line);
    for (const auto& picture : pictures)
        snapshot.Thumbnails[picture->GetPictureFile()] = PixelsOf(picture->GetThumbnail());
    return snapshot;
}
