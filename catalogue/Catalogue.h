#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/Obrazek.h"
#include "platform/vcl/graphics/Canvas.h"

// How a catalogue is built: where thumbnails are kept between starts, and whom to tell as it grows.
struct CatalogueLoading {
    // The thumbnail cache folder (UserThumbnailCacheFolder for the user's); empty keeps nothing.
    AnsiString CacheFolder;
    // Called after items were appended (at most about every 30 ms) and while a thumbnail is awaited; false
    // stops the building, keeping the items made so far.
    std::function<bool()> Progress;
};

// Appends to `pictures` the catalogue of the picture files of the folder (given without a trailing separator,
// and the current folder, by which the files are opened), in the order of the folder search. Every file gets
// an item, decodable or not, and reports its errors as its item is made. Thumbnails of files unchanged since
// they were kept come from the cache; the others are decoded; the cache is brought up to date only when the
// whole catalogue was built. A picture's errors are shown in their boxes by the start that decodes it and only
// logged while its file stays unchanged in the cache, so that a file the user was told about holds no later
// start. A folder with no picture file says so in the program's log, naming the folder.
void LoadPictures(const AnsiString& folder, TPictureList& pictures, const CatalogueLoading& loading);

// The catalogue of the folder, built at once with the user's thumbnail cache.
std::unique_ptr<TPictureList> LoadPictures(const AnsiString& folder);

// The pictures that decoded, in catalogue order: the ones the automatic change picks from.
std::vector<const Obrazek*> DecodedPictures(const TPictureList& pictures);

// Draws the thumbnail of the row's picture with its top-left corner at the cell's; a row or column outside
// the catalogue draws nothing.
void DrawPictureCell(const TPictureList* pictures, TCanvas& canvas, int col, int row, const TRect& rect);
