/*
 * Puts an X error handler before the one already installed.
 */
#include "platform/backend/X11WakeupErrors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace backend {
namespace {

XErrorHandler previousHandler = nullptr;

int HandleError(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void LetWakeupsOfClosedWindowsPass()
{
    // A second call would otherwise store HandleError as its own predecessor, which would then
    // call itself without end.
    if (previousHandler == nullptr)
        previousHandler = XSetErrorHandler(HandleError);
}

}  // namespace backend
