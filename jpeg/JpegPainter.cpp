/*
 * Hands the file, target and plan to PaintPicture unchanged, adding clBackground as the backdrop.
 */
#include "jpeg/JpegPainter.h"

#include "platform/pictures/PictureFormat.h"
#include "platform/vcl/graphics/Color.h"

PaintResult qvTJpeg::PaintSampled(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan) const
{
    return PaintPicture(fileName, target, plan, clBackground);
}
