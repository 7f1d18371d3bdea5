#pragma once
#include <filesystem>
#include <string>

#include "bench/BenchTable.h"

// What a second monitor costs: composing the wallpapers of a 3840 x 2160 primary and a 1080 x 1920 portrait
// monitor beside it (its copy written too, as at every change) against the primary's alone, headless, from the
// 24 MP picture given, stretched and without the calendar, medians of `runs`. Works in `work`.
BenchRow MonitorsRow(const std::filesystem::path& work, const std::string& picture, int runs);
