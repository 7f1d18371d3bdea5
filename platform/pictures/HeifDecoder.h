#pragma once
#include "platform/pictures/PictureDecoder.h"

// HEIC and AVIF pictures through libheif, known by the brands of their "ftyp" box as libheif tells them: the
// file's primary image, turned and mirrored as the file's own transformations say (libheif applies them), or,
// in a file without a turn or a mirror of its own, as its Exif block says; its alpha laid over the background.
// Errors have libheif's text.
extern const PictureDecoder HeifDecoder;
