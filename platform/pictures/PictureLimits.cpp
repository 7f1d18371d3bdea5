#include "platform/pictures/PictureLimits.h"

#include "platform/base/SysUtils.h"

void CheckDecodedPictureBytes(std::uint64_t bytes, std::uint32_t width, std::uint32_t height)
{
    if (bytes > MaxDecodedPictureBytes)
        throw Exception(
            Format("Picture of %u x %u pixels is too large: decoded, it would take more than 1 GiB", width, height));
}
