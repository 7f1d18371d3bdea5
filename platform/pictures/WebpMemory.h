#pragma once
#include <webp/decode.h>

#include <cstdint>

// What decoding a WebP file holds at its peak, told from its header and its size, for the decoding workers'
// memory budget: the file's bytes; of a still picture, the rows in flight of the incremental decode and
// libwebp's working rows, with a lossy picture's alpha plane (and the lossless pixels it may be decoded
// through) or a lossless picture's own pixels, which libwebp keeps whole; of an animation, its two canvases and the
// frame decoded into them.
std::uint64_t WebpDecodeBytes(const WebPBitstreamFeatures& features, std::uint64_t fileBytes);
