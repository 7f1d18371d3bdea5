#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/vcl/graphics/Bitmap.h"

// The plain path to a picture's pixels, which the program's fast paths must match pixel for pixel: libjpeg's
// own decode of every row of the file, one file after another, into a bitmap of the picture's own size.
std::unique_ptr<TBitmap> ReferenceBitmap(const std::string& path);

// That bitmap sampled to width x height as a fitted painting samples it: at whole steps where the picture is
// at least as large, by nearest neighbour where it is smaller.
std::unique_ptr<TBitmap> ReferenceFitted(const TBitmap& picture, int width, int height);

// Same size, and no channel of any pixel more than `levels` apart; otherwise how many pixels differ and
// which is the first.
testing::AssertionResult PixelsWithin(const TBitmap& expected, const TBitmap& actual, int levels);

// Same size and the same pixels.
testing::AssertionResult SamePixels(const TBitmap& expected, const TBitmap& actual);
