#pragma once
#include "platform/pictures/PictureDecoder.h"

// JPEG pictures through libjpeg, known by their start-of-image marker, turned upright by their EXIF
// orientation. Only the rows the sampling shows are decoded, straight into the target; the decode then
// reads on to the end of the picture, so that damage anywhere fails it as a full decode would (after the
// last row, over the painted picture). Errors have libjpeg's text.
extern const PictureDecoder JpegDecoder;
