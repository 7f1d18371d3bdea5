#pragma once
#include <string_view>

enum class PictureFormat { Jpeg, Png, Webp };

// The format a picture file is read as, told by its name's extension in any case: ".png" and ".webp" name
// PNG and WebP pictures; every other name is read as JPEG.
PictureFormat FormatOfFile(std::string_view name);

// Whether the name is one of the pictures a folder's catalogue takes: "*.jpg", "*.jpeg", "*.png" and
// "*.webp", the extension in any case.
bool IsPictureName(std::string_view name);
