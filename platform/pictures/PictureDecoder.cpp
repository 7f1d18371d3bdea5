/*
 * Turns a raised Exception into a returned result; anything not derived from it propagates.
 */
#include "platform/pictures/PictureDecoder.h"

PaintResult PaintedOrError(const std::function<void()>& paint)
{
    try {
        paint();
        return {.Painted = true, .Error = std::nullopt};
    } catch (const Exception& error) {
        return {.Error = error};
    }
}
