#pragma once
#include <filesystem>
#include <string>

#include "bench/BenchTable.h"

// The real program's peak resident memory over a whole run of `pulvane --change` on a 3840 x 2160 Xvfb screen,
// from the picture to the root window's background, stretched with the calendar and the name days; beside it
// djpeg's own peak decoding the same picture. Medians of `runs` runs of each, after one untimed run.
BenchRow WholeRunMemoryRow(const std::filesystem::path& work, const std::string& picture, int runs);
