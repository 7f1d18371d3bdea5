/*
 * Counts the cores in the process's affinity mask.
 */
#include "platform/base/ProgramCores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

std::size_t ProgramCores()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return static_cast<std::size_t>(std::max(1, CPU_COUNT(&cores)));
    // hardware_concurrency gives 0 when the count is not known.
    return std::max(1u, std::thread::hardware_concurrency());
}
