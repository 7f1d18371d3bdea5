#pragma once
#include "platform/pictures/PictureDecoder.h"

// PNG pictures through libpng (every colour type and depth, interlaced or not; 16-bit samples rounded to 8),
// known by the PNG signature, turned upright by the orientation of its eXIf chunk (libexif). Rows are decoded one at a
// time and only the sampled ones are kept; errors have libpng's text.
extern const PictureDecoder PngDecoder;
