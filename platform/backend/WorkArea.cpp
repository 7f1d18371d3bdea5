#include "platform/backend/WorkArea.h"

#include <algorithm>

namespace backend {

int TopWithinWorkArea(int top, int height, const ScreenArea& workArea)
{
    if (top + height <= workArea.Bottom())
        return top;
    // A window taller than the area keeps its title bar on it, where it can still be taken and moved.
    return std::min(top, std::max(workArea.Top, workArea.Bottom() - height));
}

int KeepInside(int wanted, int length, int low, int high) { return std::max(low, std::min(wanted, high - length)); }

ScreenPoint PlaceBox(int width, int height, const ScreenArea* over, const ScreenArea& workArea)
{
    const ScreenArea& centre = over != nullptr ? *over : workArea;
    return {KeepInside(centre.Left + (centre.Width - width) / 2, width, workArea.Left, workArea.Right()),
            KeepInside(centre.Top + (centre.Height - height) / 2, height, workArea.Top, workArea.Bottom())};
}

}  // namespace backend
