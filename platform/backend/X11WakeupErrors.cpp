#include "platform/backend/X11WakeupErrors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <cstdio>

namespace backend {
namespace {

XErrorHandler previousHandler = nullptr;

int HandleError(Display* display, XErrorEvent* error)
{
    fprintf(stderr, "DEBUG handler code %d req %d prev %p\n", error->error_code, error->request_code, (void*)previousHandler);
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void LetWakeupsOfClosedWindowsPass()
{
    if (previousHandler == nullptr)
        previousHandler = XSetErrorHandler(HandleError);
    fprintf(stderr, "DEBUG installed prev %p\n", (void*)previousHandler);
}

}  // namespace backend
