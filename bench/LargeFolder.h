#pragma once
#include <filesystem>
#include <vector>

#include "bench/BenchTable.h"

// A picture folder of a thousand distinct photographs of every kind, as a desktop's pictures folder holds:
// the catalogue at the first start (nothing kept yet) and at the second, against decoding without the cache
// and against djpeg; the time until the window is shown against an empty folder's. `runs` is the number of
// timed runs of each figure.
std::vector<BenchRow> LargeFolderRows(const std::filesystem::path& work, int runs);

// The folder of the large-folder case in the work folder, made the first time.
std::filesystem::path LargeFolder(const std::filesystem::path& work);
