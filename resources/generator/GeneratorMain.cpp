#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "PixelMap.h"
#include "PixelMapBmp.h"
#include "ResourceSource.h"

namespace {

// Reads one pixel map into a resource named after its file; says what is wrong on standard error, in the
// compiler's "file:line: error:" form, and gives false when it cannot.
bool ReadResource(const std::filesystem::path& path, std::vector<NamedResource>& resources)
{
    const std::string name = path.stem().string();
    if (!IsResourceName(name)) {
        std::cerr << path.string() << ": error: a resource's name is capital letters, digits and '_'\n";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << path.string() << ": error: cannot read the pixel map\n";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        resources.push_back({name, EncodePixelMapBmp(ParsePixelMap(text.str()))});
    } catch (const PixelMapError& error) {
        std::cerr << path.string();
        if (error.Line > 0)
            std::cerr << ':' << error.Line;
        std::cerr << ": error: " << error.what() << '\n';
        return false;
    }
    return true;
}

}  // namespace

// Usage: pulvane_resource_generator <ResourceData.cpp> <NAME.pixmap>... Each pixel map becomes the BMP
// resource NAME. Where a map is faulty it writes nothing and fails the build.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " <ResourceData.cpp> <NAME.pixmap>...\n";
        return 2;
    }
    const std::string sourcePath = argv[1];
    std::vector<NamedResource> resources;
    for (int i = 2; i < argc; ++i) {
        if (!ReadResource(argv[i], resources))
            return 1;
    }

    std::ofstream out(sourcePath, std::ios::binary | std::ios::trunc);
    out << ResourceSource(resources);
    out.close();
    if (!out) {
        std::cerr << sourcePath << ": error: cannot write the resources' source\n";
        std::remove(sourcePath.c_str());
        return 1;
    }
    return 0;
}
