#pragma once
#include "platform/pictures/PictureDecoder.h"

// WebP pictures through libwebp (lossy or lossless, with or without alpha; of an animation, its first frame
// as the animation shows it), known by their RIFF header naming WEBP, turned upright by the orientation of their EXIF
// chunk (libexif). Errors name libwebp's status.
extern const PictureDecoder WebpDecoder;
