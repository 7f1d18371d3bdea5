#pragma once
#include <filesystem>

// Prints the table of what handing the wallpaper to a desktop that reads a picture file costs (its PNG
// copy, written as at every change) against composing the wallpaper, headless, in the same run: 1920 x 1080
// and 3840 x 2160 from a 24 MP picture. Works in `work`; `quick` takes fewer runs.
void PrintCopyTable(const std::filesystem::path& work, bool quick);
