#include "platform/pictures/PictureOrientation.h"

#include <algorithm>
#include <cstddef>

namespace {

// Stored positions of the upright positions, kept in the order in which a decoder meets them: a flipped
// direction is read from its far end, so its list is turned round.
std::vector<int> StoredPositions(std::vector<int> positions, int size, bool flipped)
{
    if (flipped) {
        for (int& position : positions)
            position = size - 1 - position;
        std::ranges::reverse(positions);
    }
    return positions;
}

// The place in a list of `count` stored positions that upright place `index` took.
int StoredIndex(int index, int count, bool flipped) { return flipped ? count - 1 - index : index; }

// Copies the stored sampling into the upright rectangle of the target: upright pixel (j, i) of the
// rectangle is stored pixel (j, i), or (i, j) when transposed, each counted from the far end where flipped.
void CopyUpright(const TBitmap& stored, TBitmap& target, const PictureSampling& upright, PictureOrientation orientation)
{
    const int rows = static_cast<int>(upright.Rows.size());
    const int columns = static_cast<int>(upright.Columns.size());
    for (int i = 0; i < rows; ++i) {
        TPixel* out = target.ScanLine(upright.Origin.Y + i) + upright.Origin.X;
        if (!orientation.Transposed) {
            const TPixel* in = stored.ScanLine(StoredIndex(i, rows, orientation.FlipRows));
            if (orientation.FlipColumns)
                std::reverse_copy(in, in + columns, out);
            else
                std::copy(in, in + columns, out);
            continue;
        }
        // Upright row i is stored column i: the stored rows give its pixels, one column after another.
        const int storedColumn = StoredIndex(i, rows, orientation.FlipColumns);
        for (int j = 0; j < columns; ++j)
            out[j] = stored.ScanLine(StoredIndex(j, columns, orientation.FlipRows))[storedColumn];
    }
}

}  // namespace

PictureOrientation PictureOrientation::FromExif(int value)
{
    switch (value) {
    case 2: return {.FlipColumns = true};
    case 3: return {.FlipColumns = true, .FlipRows = true};
    case 4: return {.FlipRows = true};
    case 5: return {.Transposed = true};
    case 6: return {.Transposed = true, .FlipRows = true};
    case 7: return {.Transposed = true, .FlipColumns = true, .FlipRows = true};
    case 8: return {.Transposed = true, .FlipColumns = true};
    default: return {};
    }
}

void PaintUpright(const StoredPainter& paint, TBitmap& target, const SamplingPlan& plan, PictureOrientation orientation)
{
    if (orientation.Upright()) {
        paint(target, plan);
        return;
    }
    TBitmap stored;
    PictureSampling upright;
    bool planned = false;
    const SamplingPlan storedPlan = [&](int width, int height) {
        upright = orientation.Transposed ? plan(height, width) : plan(width, height);
        planned = true;
        // Stored rows come from the upright columns when transposed, and stored columns from the upright rows.
        const std::vector<int>& rowSource = orientation.Transposed ? upright.Columns : upright.Rows;
        const std::vector<int>& columnSource = orientation.Transposed ? upright.Rows : upright.Columns;
        PictureSampling sampling{{0, 0},
                                 StoredPositions(rowSource, height, orientation.FlipRows),
                                 StoredPositions(columnSource, width, orientation.FlipColumns)};
        stored.SetSize(static_cast<int>(sampling.Columns.size()), static_cast<int>(sampling.Rows.size()));
        return sampling;
    };
    paint(stored, storedPlan);
    if (planned)
        CopyUpright(stored, target, upright, orientation);
}
