#pragma once
#include <memory>

#include "catalogue/Obrazek.h"
#include "platform/vcl/Canvas.h"

// Builds the catalogue of the "*.jpg" files in the folder (given without a trailing separator), in the
// order of the folder search, skipping folders. Every file gets an item, decodable or not.
std::unique_ptr<TPictureList> LoadPictures(const AnsiString& folder);

// Draws the thumbnail of the row's picture with its top-left corner at the cell's; a row or column outside
// the catalogue draws nothing.
void DrawPictureCell(const TPictureList* pictures, TCanvas& canvas, int col, int row, const TRect& rect);
