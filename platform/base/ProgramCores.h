#pragma once
#include <cstddef>

// The cores this process may run on (fewer than the machine's under taskset or a container's CPU set); at
// least one.
std::size_t ProgramCores();
