#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct NamedResource {
    std::string Name;  // capital letters, digits and '_', beginning with a letter
    std::vector<std::uint8_t> Bytes;
};

// True for a name that ResourceSource accepts: it becomes a C++ name in the generated source.
bool IsResourceName(std::string_view name);

// The C++ source that defines EmbeddedResources (resources/ResourceTable.h) to hold these resources.
std::string ResourceSource(const std::vector<NamedResource>& resources);
