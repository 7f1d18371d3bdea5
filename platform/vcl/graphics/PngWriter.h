#pragma once
#include <cstdio>

class TBitmap;
class TStream;

// Writes `picture` to `file` as an 8-bit RGB PNG with libpng's fast settings, for files made once and
// kept (the icons). Raises Exception with libpng's message when it cannot be written.
void WritePng(const TBitmap& picture, std::FILE* file);

// Writes `picture` to `stream` as an 8-bit RGB PNG made for speed, not size: a copy that a desktop reads
// once and that the next change replaces. Measured on screen-sized wallpapers, deflate at its lowest level
// with any filter still took more than composing the wallpaper (3840 x 2160: level 1 about 250-350 ms, as
// against about 130 ms to compose), so the image data is stored as it is, unfiltered (about 60 ms, a file
// as large as the BMP). Every PNG reader takes it (gdk-pixbuf, Qt, swaybg). Raises Exception with libpng's
// message, or the stream's own error, when it cannot be written.
void WriteQuickPng(const TBitmap& picture, TStream& stream);
