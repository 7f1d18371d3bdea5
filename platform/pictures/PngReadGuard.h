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

// A read record whose errors fill `error`; NULL when memory runs out. libpng is told its limits: no side
// longer than `maxSide`, no ancillary chunk of more than `maxChunkBytes` (compressed text and profiles
// counted as they unpack), no more than `maxChunks` of them kept; the chunks of text, suggested palettes and
// calibrations the program never shows are passed over without their memory. libpng only warns where a chunk
// passes a limit, and would go on to take what the chunk claims: a warning about a limit or about memory is
// the picture's error, with the warning's text. Other warnings are ignored.
png_structp PngCreateRead(PngErrorText* error, png_uint_32 maxSide, png_alloc_size_t maxChunkBytes,
                          png_uint_32 maxChunks);
int PngReadInfo(png_structp png, png_infop info);
// Asks for 8-bit red, green, blue, alpha rows whatever the file holds, and tells the number of passes.
int PngStartRows(png_structp png, png_infop info, int* passes);
int PngReadRow(png_structp png, png_bytep row);
int PngReadEnd(png_structp png, png_infop info);

#ifdef __cplusplus
}
#endif
