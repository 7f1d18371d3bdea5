#pragma once
#include "jpeg/JpegDecoder.h"
#include "jpeg/JpegSampling.h"
#include "platform/vcl/graphics/Bitmap.h"

// A decode that paints the picture into a bitmap through a sampling, straight from the decoder's rows: only
// the rows the sampling shows are decoded, and no copy of the whole picture is made.
class qvTJpeg : public TJpeg {
public:
    // Paints the file into the target through the plan, then reads on to the last row, so that damage
    // anywhere in the picture's rows fails it as a full decode would. Raises every error.
    void PaintSampled(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan);
    // Reads the data after the last row and closes the file; raises damage found there.
    void Finish() { FinishDecompress(); }
};
