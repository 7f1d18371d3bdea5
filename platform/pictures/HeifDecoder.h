#pragma once
#include "platform/pictures/PictureDecoder.h"

// HEIC and AVIF pictures through libheif, known by the brands of their "ftyp" box that libheif takes: the
// file's primary image, turned and mirrored as the file's own transformations say (libheif applies them), or,
// in a file without a turn or a mirror of its own, as its Exif block says; its alpha laid over the background.
// Errors have libheif's text.
// The format is known without libheif, which is loaded, with the module "heif" that paints through it, only
// when a picture of the format is first painted (platform/pictures/DecoderModules.h).
extern const PictureDecoder HeifDecoder;
