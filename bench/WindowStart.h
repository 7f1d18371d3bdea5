#pragma once
#include <filesystem>

#include "bench/BenchTable.h"

// The real program started on an X display with an empty folder, from its exec to its window mapped, against
// xmessage showing one word on the same display; `runs` timed runs of each, one after another.
BenchRow WindowStartRow(const std::filesystem::path& work, int runs);
