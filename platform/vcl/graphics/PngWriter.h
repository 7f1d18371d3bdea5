#pragma once
#include <cstdio>

class TBitmap;

// Writes `picture` to `file` as an 8-bit RGB PNG, made for speed rather than size, since it is a copy that
// a desktop reads and that is replaced at the next change. Raises Exception with libpng's message when it
// cannot be written.
void WritePng(const TBitmap& picture, std::FILE* file);
