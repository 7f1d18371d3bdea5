#pragma once
#include <functional>
#include <string>
#include <vector>

// Milliseconds that `work` takes: the median of `runs` timed runs, after one untimed run that warms the
// caches (files, fonts, memory) the way a second login finds them. `prepare`, when given, runs untimed
// before each run.
double MedianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {});

// The middle value, or the mean of the two middle ones.
double Median(std::vector<double> values);

// Runs a program found on PATH to its end, its output thrown away; throws when it does not succeed, so that
// a broken reference never gives a figure.
void RunProgramOrThrow(const std::vector<std::string>& arguments);
