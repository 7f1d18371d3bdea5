#pragma once
#include <optional>
#include <vector>

#include "catalogue/PictureIdentity.h"
#include "jpeg/JpegImage.h"

// The thumbnails a cache file keeps for the files of a picture folder, by the files' places in the catalogue.
struct KeptThumbnails {
    std::vector<std::optional<DecodedPicture>> Pictures;
    // Whether the cache file should be written afresh: a file of the catalogue is not in it, or it holds what
    // the catalogue does not take (pictures gone or changed, damage).
    bool Outdated = false;
};

// Reads what the cache file keeps for `files` (the catalogue's bare names) whose identities are unchanged; a
// file with no identity is never taken from the cache. A cache file that cannot be read, or that is damaged,
// foreign or outdated, keeps nothing (of what follows the damage); nothing is ever reported.
KeptThumbnails ReadKeptThumbnails(const AnsiString& cacheFile, const AnsiString& pictureFolder,
                                  const std::vector<AnsiString>& files,
                                  const std::vector<std::optional<PictureIdentity>>& identities);
