/*
 * Runs libpng's reading calls so that an error comes back as 0 instead of ending the program.
 * KeepError stores the text in the record given at creation and jumps to the guard set last. A
 * guard holds only while its function is running, so the reading functions each set their own. The
 * calls go in order: info, start of rows, every row once a pass, end.
 */
#include "platform/pictures/PngReadGuard.h"

#include <string.h>

static void KeepError(png_structp png, png_const_charp message)
{
    PngErrorText* error = (PngErrorText*)png_get_error_ptr(png);
    // strncpy writes no terminator when the text fills its room, so the last of the 200 bytes is
    // kept for one and longer text is cut at 199 characters.
    strncpy(error->Message, message ? message : "unknown libpng error", sizeof error->Message - 1);
    error->Message[sizeof error->Message - 1] = '\0';
    // libpng requires that its error handler never returns.
    png_longjmp(png, 1);
}

// libpng's warnings of a limit passed: "tEXt: chunk data is too large", "no space in chunk cache", "Image
// width exceeds user limit in IHDR", "insufficient memory to read chunk", "unknown chunk exceeds memory
// limits".
static int IsLimitWarning(png_const_charp message)
{
    return message && (strstr(message, "too large") || strstr(message, "limit") || strstr(message, "chunk cache") ||
                       strstr(message, "memory"));
}

static void KeepLimitWarning(png_structp png, png_const_charp message)
{
    if (IsLimitWarning(message))
        KeepError(png, message);
}

png_structp PngCreateRead(PngErrorText* error, png_uint_32 maxSide, png_alloc_size_t maxChunkBytes,
                          png_uint_32 maxChunks)
{
    static const png_byte unshown[] = "tEXt\0zTXt\0iTXt\0sPLT\0pCAL\0sCAL\0";
    error->Message[0] = '\0';
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, error, KeepError, KeepLimitWarning);
    if (!png)
        return NULL;
    png_set_user_limits(png, maxSide, maxSide);
    png_set_chunk_malloc_max(png, maxChunkBytes);
    png_set_chunk_cache_max(png, maxChunks);
    // The 6 counts the names in the list, each four letters and a zero byte, and must change with
    // it.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unshown, 6);
    return png;
}

int PngReadInfo(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return 0;
    png_read_info(png, info);
    return 1;
}

int PngStartRows(png_structp png, png_infop info, int* passes)
{
    if (setjmp(png_jmpbuf(png)))
        return 0;
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    // Opaque alpha is added only where expanding has left none, so transparency from the file
    // survives.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    *passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return 1;
}

int PngReadRow(png_structp png, png_bytep row)
{
    if (setjmp(png_jmpbuf(png)))
        return 0;
    png_read_row(png, row, NULL);
    return 1;
}

int PngReadEnd(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return 0;
    png_read_end(png, info);
    return 1;
}
