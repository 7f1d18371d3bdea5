#pragma once
#include <X11/Xlib.h>

#include <vector>

namespace backend {

// The first `most` items of a window's property of 32-bit items of the given type (atoms, cardinals,
// pixmaps...), as Xlib hands them over: in longs. Empty where the window has no such property.
std::vector<long> PropertyItems(Display* display, Window window, Atom property, Atom type, long most);

}  // namespace backend
