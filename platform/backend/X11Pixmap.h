#pragma once
#include <X11/Xlib.h>

#include <cstdint>

namespace backend {

// A pixmap of the given depth, on the screen of `drawable`, holding a picture of width x height pixels given
// as 0x00RRGGBB words, rows top first, with its colours placed in the visual's bits; None where the visual has
// no direct colours or the image cannot be made. Rows laid out as the server's are sent as they are; others
// are converted first. The caller frees the pixmap. (Xlib's names clash with the backend's events, so the
// picture comes as plain pixels.)
Pixmap PixmapOfPixels(Display* display, Drawable drawable, const Visual& visual, unsigned depth,
                      const std::uint32_t* pixels, int width, int height);

}  // namespace backend
