/*
 * Sends a window one WM_PROTOCOLS client message over a display connection opened for that call.
 */
#include "tests/backend/window/WindowClose.h"

#include "platform/backend/X11Connection.h"

bool AskToClose(const std::string& window)
{
    const backend::X11Connection connection(XOpenDisplay(nullptr));
    Display* const display = connection.get();
    if (display == nullptr)
        return false;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = std::stoul(window);
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window; XSendEvent merely queues it, hence the flush.
    XSendEvent(display, message.xclient.window, False, NoEventMask, &message);
    XFlush(display);
    return true;
}
