/*
 * Times work with a steady clock and reduces the samples to their median; it also runs outside
 * programs, turning a non-zero exit code into an exception.
 */
#include "bench/Stopwatch.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "tests/support/RunProgram.h"

double MedianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare)
{
    if (prepare)
        prepare();
    // This run's time is not kept, so work is called runs + 1 times; runs must be at least 1, as
    // Median needs a value.
    work();
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(std::move(times));
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    // For 1, 2, 3, 4 middle is 2, giving (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void RunProgramOrThrow(const std::vector<std::string>& arguments)
{
    const ProgramResult result = RunProgram(arguments);
    if (result.ExitCode != 0)
        throw std::runtime_error(arguments.front() + " failed (exit code " + std::to_string(result.ExitCode) + ")");
}
