#pragma once
#include <vector>

#include "platform/desktop/Monitor.h"

// The one picture that GNOME, Cinnamon and MATE show over all monitors ("spanned"), and where each monitor's part
// of it lies. GNOME stretches the picture over its layout's box, from the layout's origin to the farthest
// monitor's edge, each monitor showing its own rectangle of it; on X11 all three fit it into the X screen, the
// same box. Where the layout counts logical pixels (GNOME on Wayland with fractional scaling), one picture cannot
// be shown pixel for pixel on monitors of different scales: it takes the densest monitor's pixels, so that it is
// sharp there and scaled down on the others. Where the layout counts pixels (X11, GNOME's default on Wayland),
// every monitor shows its part pixel for pixel.
class SpannedLayout {
public:
    explicit SpannedLayout(const std::vector<Monitor>& monitors);

    int Width() const;
    int Height() const;
    // Where the monitor's part lies in the picture, in its pixels.
    MonitorArea PartOf(const Monitor& monitor) const;

private:
    int Scaled(int length) const;

    int right_ = 0;
    int bottom_ = 0;
    double density_ = 1;  // the picture's pixels to a unit of the layout
};
