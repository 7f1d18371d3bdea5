#pragma once
#include <functional>
#include <vector>

#include "platform/desktop/MonitorFill.h"

class TBitmap;

// Bare X11: makes `picture` the root window's background, the way X11 wallpaper setters agree on, so
// that the next setter and pseudo-transparent programs find it. The background covers the whole root
// window, with the picture on every monitor that RandR reports (see FillMonitors). On a connection of its own: a pixmap
// drawn from the picture, named by the root properties _XROOTPMAP_ID and ESETROOT_PMAP_ID, set as the
// root's background; the connection's resources are kept when it closes, and the previous setter's are
// let go. Returns false when there is no X display or the server refuses a request.
// Every monitor that `others` names by its area shows its own wallpaper instead of `picture`. `ready`, where given,
// is asked once the pixmap is drawn, before anything of the root changes; where it says no, nothing changes and
// false is returned.
bool SetRootWindowPixmap(const TBitmap& picture, const std::vector<MonitorShown>& others = {},
                         const std::function<bool()>& ready = {});
