#include "platform/pictures/PngReadGuard.h"

#include <string.h>

static void KeepError(png_structp png, png_const_charp message)
{
    PngErrorText* error = (PngErrorText*)png_get_error_ptr(png);
    strncpy(error->Message, message ? message : "unknown libpng error", sizeof error->Message - 1);
    error->Message[sizeof error->Message - 1] = '\0';
    png_longjmp(png, 1);
}

static void IgnoreWarning(png_structp png, png_const_charp message)
{
    (void)png;
    (void)message;
}

png_structp PngCreateRead(PngErrorText* error)
{
    error->Message[0] = '\0';
    return png_create_read_struct(PNG_LIBPNG_VER_STRING, error, KeepError, IgnoreWarning);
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
