#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchTable.h"

// What handing the wallpaper to a desktop that reads a picture file costs (its PNG copy, written as at every
// change) against composing the wallpaper, headless, in the same run: 1920 x 1080 and 3840 x 2160 from the
// 24 MP picture given, medians of `runs`. Each row sets a headless backend of its own, so they come before
// the program's main window is made. Works in `work`.
std::vector<BenchRow> CopyRows(const std::filesystem::path& work, const std::string& picture, int runs);
