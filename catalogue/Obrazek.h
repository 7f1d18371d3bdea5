#pragma once
#include <memory>
#include <vector>

#include "jpeg/JpegImage.h"
#include "platform/vcl/graphics/Bitmap.h"

// One picture of the catalogue: its 80 x 60 thumbnail, the decoder that made it, and its bare file name.
class Obrazek {
public:
    static constexpr int ThumbnailWidth = 80;
    static constexpr int ThumbnailHeight = 60;

    // Makes the item of the file from its decoded thumbnail and reports the errors of the decode as asked; a
    // file that could not be decoded leaves the thumbnail white.
    Obrazek(const AnsiString& fileName, DecodedPicture thumbnail,
            qvTJpegImage::ErrorReport report = qvTJpegImage::ErrorReport::Box);

    void SetPictureFile(const AnsiString& fileName) { PictureFile = fileName; }
    AnsiString GetPictureFile() const { return PictureFile; }
    TBitmap& GetThumbnail() { return *Thumbnail; }
    // Whether the picture was decoded; a broken one shows white and is never picked at random.
    bool Decoded() const { return WasDecoded; }

private:
    std::unique_ptr<TBitmap> Thumbnail;
    std::unique_ptr<qvTJpegImage> Decoder;
    AnsiString PictureFile;
    bool WasDecoded = false;
};

// The catalogue: the pictures in the order the folder search found them.
using TPictureList = std::vector<std::unique_ptr<Obrazek>>;
