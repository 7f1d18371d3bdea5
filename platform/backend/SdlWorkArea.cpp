#include "platform/backend/SdlWorkArea.h"

#include "platform/backend/WorkArea.h"

#include <SDL.h>

namespace backend {

void KeepWithinWorkArea(SDL_Window* window)
{
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return;
    // Zero where no window manager draws a frame or none is known yet.
    int frameTop = 0;
    int frameLeft = 0;
    int frameBottom = 0;
    int frameRight = 0;
    SDL_GetWindowBordersSize(window, &frameTop, &frameLeft, &frameBottom, &frameRight);
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(window, &left, &top);
    SDL_GetWindowSize(window, &width, &height);
    // SDL places a window by its client area; the frame's top lies a title bar above it.
    const int outerTop = top - frameTop;
    const int wantedTop =
        TopWithinWorkArea(outerTop, frameTop + height + frameBottom, {usable.x, usable.y, usable.w, usable.h});
    if (wantedTop != outerTop)
        SDL_SetWindowPosition(window, left, wantedTop + frameTop);
}

}  // namespace backend
