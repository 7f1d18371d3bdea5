/*
 * Reads a window property in one request and copies its items into a vector, so that callers never
 * handle Xlib's memory.
 */
#include "platform/backend/X11Property.h"

#include <memory>

namespace backend {

std::vector<long> PropertyItems(Display* display, Window window, Atom property, Atom type, long most)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, most, False, type, &actualType, &format, &count, &left,
                           &data) != Success)
        return {};
    // Taken over before the checks, so that the early return below frees it too.
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (actualType != type || format != 32 || data == nullptr)
        return {};
    const auto* items = reinterpret_cast<const long*>(data);
    return std::vector<long>(items, items + count);
}

}  // namespace backend
