/*
 * Asks the kernel which cores this process may use and writes the lowest of them as a
 * comma-separated list. When the call fails there are no cores, and the list is empty.
 */
#include "bench/Cores.h"

#include <sched.h>

#include <algorithm>
#include <cstddef>

std::vector<int> AffinityCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return cores;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &set))
            cores.push_back(core);
    return cores;
}

std::string FirstCores(int count)
{
    const std::vector<int> cores = AffinityCores();
    std::string list;
    for (std::size_t i = 0; i < std::min(cores.size(), static_cast<std::size_t>(count)); ++i)
        list += (list.empty() ? "" : ",") + std::to_string(cores[i]);
    return list;
}
