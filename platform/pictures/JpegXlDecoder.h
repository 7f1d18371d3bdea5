#pragma once
#include "platform/pictures/PictureDecoder.h"

// JPEG XL pictures through libjxl, known by the signature of a naked codestream or of the container, turned
// upright by their own orientation (libjxl applies it), their alpha laid over the background; of an
// animation, its first frame; decoded on libjxl's threads, a share of the program's cores
// (platform/pictures/JpegXlThreads.h). libjxl gives no text of its own, so errors name where the decode stopped.
// The format is known without libjxl, which is loaded, with the module "jpegxl" that paints through it, only
// when a picture of the format is first painted (platform/pictures/DecoderModules.h).
extern const PictureDecoder JpegXlDecoder;
