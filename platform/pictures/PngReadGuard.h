#pragma once
#include <png.h>

// The libpng calls of reading a PNG file, each guarded as libpng's manual shows: an error jumps back into the
// guarding function, which returns 0 and leaves the library's text in the error record. Written in C, so
// that the jump crosses no C++ frame.
#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    char Message[200];
} PngErrorText;

// A read record whose errors fill `error` and whose warnings are ignored; NULL when memory runs out.
png_structp PngCreateRead(PngErrorText* error);
int PngReadInfo(png_structp png, png_infop info);
// Asks for 8-bit red, green, blue, alpha rows whatever the file holds, and tells the number of passes.
int PngStartRows(png_structp png, png_infop info, int* passes);
int PngReadRow(png_structp png, png_bytep row);
int PngReadEnd(png_structp png, png_infop info);

#ifdef __cplusplus
}
#endif
