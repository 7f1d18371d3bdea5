#pragma once
#include <functional>
#include <vector>

#include "platform/vcl/graphics/Types.h"

// Which pixels of a picture a painting shows, decided once the picture's size is known: row i of the painted
// rectangle shows source row Rows[i], and its column j source column Columns[j]. The rectangle's top-left
// corner lies at Origin of the target bitmap and the whole rectangle inside it. Rows never go back up the
// picture, so that a decoder only ever reads on.
//
// The same painting as a scaling, for a decoder that draws its picture rather than decodes pixels (SVG): the
// rectangle shows the picture scaled by ScaleX across and ScaleY down, from the scaled picture's pixel Cut
// on, so that a drawing stays as sharp as the size it is shown at.
struct PictureSampling {
    TPoint Origin;
    std::vector<int> Rows;
    std::vector<int> Columns;
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    TPoint Cut;
};

// Given the picture's width and height, the sampling to paint it with; it may size the target first.
using SamplingPlan = std::function<PictureSampling(int pictureWidth, int pictureHeight)>;

// The picture fitted to a paint size, as every format is sampled for a thumbnail or its own size: at whole
// steps of the source where the picture is at least as large as the paint size, its right and bottom
// remainders unseen, and spread out by nearest neighbour where it is smaller.
PictureSampling FittedSampling(int pictureWidth, int pictureHeight, int paintWidth, int paintHeight);
