/*
 * Builds the enlarged pixels once, in the constructor, and afterwards only hands out a view of
 * them.
 */
#include "platform/backend/EnlargedFrame.h"

#include <algorithm>
#include <cstddef>

namespace backend {

EnlargedFrame::EnlargedFrame(Frame frame, int scale) : enlarged_(frame)
{
    // The view still points at the caller's pixels here, so they must outlive this object.
    if (scale == 1 || frame.IsEmpty())
        return;
    const std::size_t width = static_cast<std::size_t>(frame.Width) * scale;
    // A 10 x 5 frame at scale 2 takes 20 * 5 * 2 = 200 words.
    pixels_.resize(width * frame.Height * scale);
    std::uint32_t* row = pixels_.data();
    for (int y = 0; y < frame.Height; ++y) {
        const std::uint32_t* source = frame.Pixels + static_cast<std::size_t>(y) * frame.Width;
        for (int x = 0; x < frame.Width; ++x)
            std::fill_n(row + static_cast<std::size_t>(x) * scale, scale, source[x]);
        // The other rows of the block copy the first.
        for (int copy = 1; copy < scale; ++copy)
            std::copy_n(row, width, row + copy * width);
        row += width * scale;
    }
    enlarged_ = {pixels_.data(), frame.Width * scale, frame.Height * scale};
}

}  // namespace backend
