#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/SysUtils.h"
#include "platform/pictures/PictureSampling.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Color.h"

// Paints a still WebP picture (lossy or lossless, with or without alpha) through the plan, the pixels exactly
// those of libwebp's whole decode to RGBA. libwebp's incremental decoder is handed the file `chunkBytes` more
// at a time; the sampled rows are painted as they become final and the decoder's next rows written over the
// used ones, so that the decode holds the rows of about one chunk rather than the whole picture (a lossless
// picture's own pixels are still held whole by libwebp). A lossy picture sampled at few pixels, as a
// thumbnail, is decoded to its planes and only its sampled pixels converted. Raises libwebp's status,
// NOT_ENOUGH_DATA for a file that ends before its picture.
void PaintWebpStill(const AnsiString& fileName, std::span<const std::uint8_t> bytes, std::size_t chunkBytes,
                    TBitmap& target, const SamplingPlan& plan, TColor background);

// The chunk that keeps the rows in flight to about a thirtieth of the picture, in a few dozen calls.
std::size_t WebpChunkBytes(std::size_t fileBytes);
