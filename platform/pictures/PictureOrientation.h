#pragma once
#include <functional>

#include "platform/pictures/PictureSampling.h"
#include "platform/vcl/graphics/Bitmap.h"

// How a picture's stored pixels are turned to stand upright, as the EXIF orientation values 1 to 8 say: the
// upright picture's pixel (x, y) is the stored pixel (x, y), or (y, x) when transposed, with the stored
// column counted from the right when FlipColumns and the stored row from the bottom when FlipRows.
struct PictureOrientation {
    bool Transposed = false;
    bool FlipColumns = false;
    bool FlipRows = false;

    // The orientation of an EXIF value; values outside 1 to 8 are upright, as 1 is.
    static PictureOrientation FromExif(int value);
    bool Upright() const { return !Transposed && !FlipColumns && !FlipRows; }
};

// Paints the stored picture into a bitmap through a plan in stored coordinates; raises what goes wrong.
using StoredPainter = std::function<void(TBitmap& target, const SamplingPlan& plan)>;

// Paints the picture upright: the plan is asked with the upright size and gives the upright sampling. An
// upright picture is painted straight into the target; a turned one is painted, sampled in stored
// coordinates, into a bitmap of the sampled size and copied from there into place. Raises what the
// painter raises, leaving the target untouched by a turned picture.
void PaintUpright(const StoredPainter& paint, TBitmap& target, const SamplingPlan& plan,
                  PictureOrientation orientation);
