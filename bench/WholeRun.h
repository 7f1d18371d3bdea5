#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchTable.h"

// Whole runs of the real program, `pulvane --change` on a 3840 x 2160 Xvfb screen, from the picture to the root
// window's background, stretched with the calendar and the name days; beside them djpeg decoding the same
// picture. Medians of `runs` runs of each, after one untimed run.
//
// Its peak resident memory, beside djpeg's own peak; and its time from its start to its end, its start, its
// window system's start and its exit included, against djpeg's.
std::vector<BenchRow> WholeRunRows(const std::filesystem::path& work, const std::string& picture, int runs);
