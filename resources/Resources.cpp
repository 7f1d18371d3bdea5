#include "Resources.h"

#include <algorithm>
#include <cctype>

#include "ResourceTable.h"

namespace {

bool SameName(std::string_view first, std::string_view second)
{
    return std::ranges::equal(first, second, [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::span<const std::uint8_t> FindResource(std::string_view name)
{
    for (const EmbeddedResource& resource : EmbeddedResources) {
        if (SameName(resource.Name, name))
            return resource.Bytes;
    }
    return {};
}
