#pragma once
#include "platform/base/SysUtils.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/PictureSampling.h"

// Decodes a PNG file through libpng (every colour type and depth, interlaced or not; 16-bit samples rounded
// to 8) and paints it into the target through the plan, its transparent pixels laid over the background.
// Rows are decoded one at a time and only the sampled ones are kept. Raises every error with libpng's text.
void PaintPngFile(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background);
