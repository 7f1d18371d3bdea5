#pragma once
#include "platform/base/SysUtils.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/PictureSampling.h"

// Decodes a WebP file through libwebp (lossy or lossless, with or without alpha; of an animation, its first
// frame as the animation shows it) and paints it into the target through the plan, its transparent pixels
// laid over the background. Raises every error, with libwebp's status.
void PaintWebpFile(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background);
