#pragma once
#include "platform/base/SysUtils.h"
#include "platform/pictures/PictureOrientation.h"

// The EXIF orientation of a JPEG file, read by libexif from its APP1 "Exif" marker. A file without the tag,
// one that cannot be read, a damaged Exif block or a value outside 1 to 8 is upright; nothing is reported.
PictureOrientation ExifOrientation(const AnsiString& fileName);
