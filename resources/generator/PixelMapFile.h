#pragma once
#include <filesystem>
#include <optional>

#include "resources/generator/PixelMap.h"

// Reads a pixel map file; where it cannot, says why on standard error in the compiler's "file:line: error:"
// form, so that the build shows the place, and gives nothing.
std::optional<PixelMap> ReadPixelMapFile(const std::filesystem::path& path);
