#include "platform/pictures/PictureLimits.h"

#include "platform/base/SysUtils.h"

void CheckPicturePixels(std::uint64_t width, std::uint64_t height)
{
    // Neither side is ever above 2^32, so the product does not overflow.
    if (width * height > MaxPicturePixels)
        throw Exception(Format("The picture is %llu x %llu pixels, more than the %llu pixels a picture may have",
                               static_cast<unsigned long long>(width), static_cast<unsigned long long>(height),
                               static_cast<unsigned long long>(MaxPicturePixels)));
}
