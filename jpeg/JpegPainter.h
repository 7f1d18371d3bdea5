#pragma once
#include "platform/pictures/PictureDecoder.h"
#include "platform/vcl/graphics/Bitmap.h"

// A decode that paints a picture file into a bitmap through a sampling, upright, straight from the decoder's
// rows: only the rows the sampling shows are decoded, and no copy of the whole picture is made. The file's
// first bytes decide its format (JPEG, PNG, WebP); transparent pixels show the desktop colour.
class qvTJpeg {
public:
    // Paints the file into the target through the plan; returns what the decoder found, showing nothing.
    PaintResult PaintSampled(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan) const;
};
