#include "platform/desktop/MonitorFill.h"

#include <cstdint>

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"

namespace {

// Where the wallpaper, scaled to cover a monitor with its proportions kept, lies relative to the monitor's
// top-left corner: it reaches past the monitor by the same amount on either side of the longer direction.
TRect CoveringPlace(const TBitmap& wallpaper, const MonitorArea& monitor)
{
    const std::int64_t width = wallpaper.Width();
    const std::int64_t height = wallpaper.Height();
    // Wider than the monitor in proportion: as high as the monitor, cut at the sides.
    if (width * monitor.Height > height * monitor.Width) {
        const int scaledWidth = static_cast<int>(width * monitor.Height / height);
        const int left = -(scaledWidth - monitor.Width) / 2;
        return Rect(left, 0, left + scaledWidth, monitor.Height);
    }
    const int scaledHeight = static_cast<int>(height * monitor.Width / width);
    const int top = -(scaledHeight - monitor.Height) / 2;
    return Rect(0, top, monitor.Width, top + scaledHeight);
}

}  // namespace

void FillMonitors(const TBitmap& wallpaper, const std::vector<MonitorArea>& monitors, TBitmap& root)
{
    std::vector<MonitorShown> shown;
    for (const MonitorArea& monitor : monitors)
        shown.push_back({monitor, &wallpaper});
    FillMonitors(shown, root);
}

void FillMonitors(const std::vector<MonitorShown>& monitors, TBitmap& root)
{
    root.Canvas()->Brush.Style = bsSolid;
    root.Canvas()->Brush.Color = clBlack;
    root.Canvas()->FillRect(Rect(0, 0, root.Width(), root.Height()));
    TBitmap shown;
    for (const auto& [monitor, wallpaper] : monitors) {
        // Drawn on a bitmap of the monitor's size first, which cuts off what reaches past it.
        shown.SetSize(monitor.Width, monitor.Height);
        shown.Canvas()->StretchDraw(CoveringPlace(*wallpaper, monitor), wallpaper);
        root.Canvas()->Draw(monitor.Left, monitor.Top, &shown);
    }
}
