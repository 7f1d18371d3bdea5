#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// The pictures built into the program, each the bytes of an uncompressed BMP file of 16 colours:
//   "DOWN", "UP"  9 x 6, the arrows of the button that shows and hides the settings; white is their
//                 background, which the button leaves transparent
//   "DISKETTE"    16 x 15, the save button's glyph; its bottom-left pixel's colour is the background
//   "ICON"        32 x 32, the program's and the window's icon
// Names match without regard to case, as resource names do. An unknown name gives an empty span.
std::span<const std::uint8_t> FindResource(std::string_view name);
