#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// One picture built into the program: its name and the bytes of its BMP file.
struct EmbeddedResource {
    std::string_view Name;
    std::span<const std::uint8_t> Bytes;
};

// Every built-in picture. The build generates its definition from the pixel maps in resources/bitmaps,
// one resource a map, named after the map's file.
extern const std::span<const EmbeddedResource> EmbeddedResources;
