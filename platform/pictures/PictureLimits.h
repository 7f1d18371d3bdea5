#pragma once
#include <cstdint>

// The most pixels a picture may have, in every format, as a thumbnail and as a wallpaper. Cameras make up to
// about 150 megapixels (and phones 200 in a mode few use), stitched panoramas more; a picture that claims more
// than this is far more often a file of a few bytes made to take gigabytes. The value is the one Pillow refuses
// at, twice its warning of 89478485 pixels (1 GiB of three bytes a pixel, a quarter of it): 178956970 pixels,
// about 13377 x 13377, whose decoded picture at four bytes a pixel takes 683 MiB.
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr std::uint64_t MaxPicturePixels = 2 * ((std::uint64_t{1} << 30) / 4 / 3);
#else
// The fuzz targets' limit, 4096 x 4096 pixels (64 MiB decoded): far below their memory limits, so that any input
// that takes more memory than its claim allows is a finding, while a claim within the real limit is not.
constexpr std::uint64_t MaxPicturePixels = std::uint64_t{4096} * 4096;
#endif

// The largest file read whole into memory for a library that decodes from memory: no picture within the pixel
// limit needs more than four bytes a pixel to be stored.
constexpr std::uint64_t MaxPictureFileBytes = 4 * MaxPicturePixels;

// Raises "The picture is W x H pixels, more than the 178956970 pixels a picture may have." when the size a
// picture's header claims passes the limit. Every decoder calls it as soon as it knows the size, before it
// takes the picture's memory.
void CheckPicturePixels(std::uint64_t width, std::uint64_t height);
