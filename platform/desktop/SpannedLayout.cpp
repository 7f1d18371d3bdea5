/*
 * Measures the box around all monitors in the layout's units, from the origin to the farthest
 * edges, and scales it to the densest monitor's pixels. The constructor settles box and density;
 * the other methods only scale by them.
 */
#include "platform/desktop/SpannedLayout.h"

#include <algorithm>
#include <cmath>

SpannedLayout::SpannedLayout(const std::vector<Monitor>& monitors)
{
    for (const Monitor& monitor : monitors) {
        const MonitorArea area = monitor.InLayout();
        right_ = std::max(right_, area.Left + area.Width);
        bottom_ = std::max(bottom_, area.Top + area.Height);
        // An area without width or height would divide by zero.
        if (area.Width > 0 && area.Height > 0)
            density_ = std::max({density_, static_cast<double>(monitor.Place.Width) / area.Width,
                                 static_cast<double>(monitor.Place.Height) / area.Height});
    }
}

int SpannedLayout::Width() const { return Scaled(right_); }

int SpannedLayout::Height() const { return Scaled(bottom_); }

// Edges are scaled rather than sizes, so that monitors side by side stay side by side in the picture.
MonitorArea SpannedLayout::PartOf(const Monitor& monitor) const
{
    const MonitorArea area = monitor.InLayout();
    // At density 1.5 a monitor from 0 to 1001 ends at 1502, exactly where its neighbour starts.
    const int left = Scaled(area.Left);
    const int top = Scaled(area.Top);
    return {left, top, Scaled(area.Left + area.Width) - left, Scaled(area.Top + area.Height) - top};
}

int SpannedLayout::Scaled(int length) const { return static_cast<int>(std::lround(length * density_)); }
