#pragma once
#include <string>
#include <vector>

// The cores this process may run on (its affinity), in order; the benchmark's rows run on these, not on
// whatever the machine has.
std::vector<int> AffinityCores();

// The first `count` of them as taskset lists cores ("2,3").
std::string FirstCores(int count);
