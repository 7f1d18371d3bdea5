#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"

// The checks of a picture format against its reference decoder's picture of the same file: the thumbnail is the
// reference fitted to 80 x 60 and the picture at its own size is the reference; both wallpapers, on a screen of
// `screenWidth` x `screenHeight`, are the reference drawn on them; each within `levels`, and no error shown.
void ExpectThumbnailAndOwnSize(const std::string& file, const TBitmap& reference, int levels);
void ExpectBothWallpapers(const std::string& file, TBitmap& reference, int screenWidth, int screenHeight, int levels);

// A broken picture file: its name, its bytes and what its message holds.
struct BrokenCase {
    const char* Name;
    const char* File;
    std::vector<std::uint8_t> Bytes;
    const char* Message;

    friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.Name; }
};

// A broken picture file leaves the desktop colour on a stretched wallpaper, and its one box names the file in
// its title and holds `message`.
void ExpectReportedOnce(const std::string& file, const std::string& name, const std::string& message);
