#pragma once
#include <string_view>

#include "platform/pictures/PictureDecoder.h"

// The decoder a picture file is read by: the one whose signature the file's first bytes hold. A file that
// holds none, or is too short for one, or cannot be read, goes to the decoder its name's extension names, in
// any case: ".png", ".webp", ".heic", ".heif", ".avif", ".jxl", ".svg" and ".svgz" their formats', every other
// name JPEG's, so that its error is that library's.
const PictureDecoder& DecoderOfFile(const AnsiString& fileName);

// Paints the picture file through its decoder (above) into the target through the plan, upright, its
// transparent pixels laid over the background; returns what the decoder found.
PaintResult PaintPicture(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background);

// Whether the name is one of the pictures a folder's catalogue takes: "*.jpg", "*.jpeg" and the extensions
// above, in any case. What a file holds decides only how it is read.
bool IsPictureName(std::string_view name);
