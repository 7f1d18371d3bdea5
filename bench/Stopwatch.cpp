#include "bench/Stopwatch.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "tests/support/RunProgram.h"

double MedianMs(int runs, const std::function<void()>& work)
{
    work();
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

void RunProgramOrThrow(const std::vector<std::string>& arguments)
{
    const ProgramResult result = RunProgram(arguments);
    if (result.ExitCode != 0)
        throw std::runtime_error(arguments.front() + " failed (exit code " + std::to_string(result.ExitCode) + ")");
}
