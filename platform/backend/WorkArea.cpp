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

}  // namespace backend
