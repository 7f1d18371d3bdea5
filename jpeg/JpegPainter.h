#pragma once
#include "jpeg/JpegDecoder.h"
#include "platform/vcl/Bitmap.h"

// A decode that paints the picture into a bitmap of a chosen size, one source pixel for each bitmap pixel.
class qvTJpeg : public TJpeg {
public:
    // Decodes like TJpeg and sets the paint size to the picture's own size, whatever the result.
    bool Decode(const AnsiString& fileName);
    // Sizes the bitmap to the paint size, paints every row of it and finishes the decompression.
    void PaintBitmap(TBitmap* bitmap);

    double PaintWidth = 0.0;
    double PaintHeight = 0.0;
};
