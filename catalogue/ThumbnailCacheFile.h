#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "catalogue/PictureIdentity.h"
#include "jpeg/JpegImage.h"

// The thumbnail cache file of one picture folder: a header that names the folder, the format's version and
// the thumbnail size, then one entry per picture: its bare name, its identity and what decoding its thumbnail
// gave (the pixels when it decoded, the error messages in their order). Every part ends with a checksum of its
// bytes, so that damage is found before anything of the part is used. Numbers are little-endian.

struct CachedThumbnail {
    std::string Name;
    PictureIdentity Identity;
    DecodedPicture Picture;
};

// Hands each whole, undamaged entry of a cache file written for `folder` to `take`, in the file's order.
// False when the file is not such a cache (another folder, format or size) or is damaged or cut from some
// entry on; the entries before that are handed over.
bool ReadThumbnailCache(std::FILE* file, std::string_view folder, const std::function<void(CachedThumbnail)>& take);

// Writes a cache file, the header first and then the entries one by one.
class ThumbnailCacheWriter {
public:
    ThumbnailCacheWriter(std::FILE* file, std::string_view folder);

    // A decoded picture whose pixels the file cannot hold exactly is left out, to be decoded again.
    void Add(std::string_view name, const PictureIdentity& identity, const DecodedPicture& picture);
    // Whether everything so far was written.
    bool Good() const { return good_; }

private:
    std::FILE* file_;
    bool good_ = true;
};
