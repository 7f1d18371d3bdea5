#pragma once
#include "platform/pictures/PictureDecoder.h"
#include "platform/vcl/graphics/Bitmap.h"

// A decode that paints a picture file into a bitmap through a sampling, upright: the file's first bytes decide
// its format (JPEG, PNG, WebP), and transparent pixels show the desktop colour.
class qvTJpeg {
public:
    // Paints the file into the target through the plan; returns what the decoder found, showing nothing.
    PaintResult PaintSampled(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan) const;
};
