/*
 * Reads a whole file into memory and passes it to ParsePixelMap, turning a failure to open or
 * parse it into a message and an empty result.
 */
#include "resources/generator/PixelMapFile.h"

#include <fstream>
#include <iostream>
#include <sstream>

std::optional<PixelMap> ReadPixelMapFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << path.string() << ": error: cannot read the pixel map\n";
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        return ParsePixelMap(text.str());
    } catch (const PixelMapError& error) {
        std::cerr << path.string();
        if (error.Line > 0)
            std::cerr << ':' << error.Line;
        std::cerr << ": error: " << error.what() << '\n';
        return std::nullopt;
    }
}
