#pragma once
#include "platform/vcl/graphics/PictureSampling.h"

// The picture fitted to a paint size as the JPEG painter samples it: at whole steps of the source where the
// picture is at least as large as the paint size, its right and bottom remainders unseen, and spread out by
// nearest neighbour where it is smaller.
PictureSampling FittedSampling(int pictureWidth, int pictureHeight, int paintWidth, int paintHeight);
