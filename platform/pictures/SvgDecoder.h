#pragma once
#include "platform/pictures/PictureDecoder.h"

// SVG documents through librsvg, plain or gzipped (".svgz"), known by their text starting with an XML
// declaration, a comment, a doctype or the <svg> element, or by gzip's signature. A document is drawn, never
// decoded to pixels: at the size the sampling's scaling shows it at, over the background, so that it is as
// sharp on a large screen as in a thumbnail. Its own size is its width and height in pixels; a document
// without them takes the size of the bitmap it is painted into (the screen's, for a wallpaper). Errors
// have librsvg's text.
// The format is known without librsvg, which is loaded, with the module "svg" that paints through it, only
// when a picture of the format is first painted (platform/pictures/DecoderModules.h).
extern const PictureDecoder SvgDecoder;
