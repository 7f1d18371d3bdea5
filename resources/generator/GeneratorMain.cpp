#include <filesystem>
#include <iostream>

#include "platform/base/FileReplace.h"
#include "resources/generator/PixelMapBmp.h"
#include "resources/generator/PixelMapFile.h"
#include "resources/generator/ResourceSource.h"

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
    const std::optional<PixelMap> map = ReadPixelMapFile(path);
    if (!map)
        return false;
    resources.push_back({name, EncodePixelMapBmp(*map)});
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

    try {
        ReplaceFileContents(sourcePath, ResourceSource(resources));
    } catch (const Exception& error) {
        std::cerr << sourcePath << ": error: " << error.Message << '\n';
        return 1;
    }
    return 0;
}
