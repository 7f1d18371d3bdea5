#pragma once
#include <optional>
#include <string>
#include <vector>

// One figure of the benchmark: what Pulvane took and, where there is one, the reference of the same run that
// it is measured against, with the goal for the ratio (or for the figure itself when there is no reference).
struct BenchRow {
    std::string Figure;
    double Ours = 0;
    std::string Unit = "ms";
    std::string Reference;
    std::optional<double> ReferenceValue;
    std::optional<double> Goal;  // the most the ratio may be, or what the figure must stay under without a reference
    bool GoalOfFigure = false;   // the goal is what the figure must stay under, though it has a reference

    // A figure timed against a reference of the same run.
    static BenchRow Compared(std::string figure, double ours, std::string reference, double referenceMs,
                             std::optional<double> goal = std::nullopt);
    // A figure of its own, which must stay under the goal.
    static BenchRow Alone(std::string figure, double value, std::string unit, double goal);
    // A figure that must stay under the goal, shown beside a reference of the same run and their ratio.
    static BenchRow Beside(std::string figure, double value, std::string unit, std::string reference,
                           double referenceValue, double goal);

    std::optional<double> Ratio() const;
    std::optional<bool> Met() const;
};

// Prints the rows as a Markdown table, so that a run can go into the README as it is.
void PrintTable(const std::vector<BenchRow>& rows);
