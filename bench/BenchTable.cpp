/*
 * Makes benchmark rows in three shapes and prints them as one Markdown table. The factories only
 * fill in a BenchRow; its ratio and verdict are worked out from those fields when PrintTable asks
 * for them. What a row lacks, such as a goal or a reference, becomes an empty cell.
 */
#include "bench/BenchTable.h"

#include <cstdio>
#include <utility>

namespace {

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

BenchRow BenchRow::Compared(std::string figure, double ours, std::string reference, double referenceMs,
                            std::optional<double> goal)
{
    // Unit stays at its default, "ms", so both figures must be in milliseconds.
    BenchRow row;
    row.Figure = std::move(figure);
    row.Ours = ours;
    row.Reference = std::move(reference);
    row.ReferenceValue = referenceMs;
    row.Goal = goal;
    return row;
}

BenchRow BenchRow::Alone(std::string figure, double value, std::string unit, double goal)
{
    BenchRow row;
    row.Figure = std::move(figure);
    row.Ours = value;
    row.Unit = std::move(unit);
    row.Goal = goal;
    return row;
}

BenchRow BenchRow::Beside(std::string figure, double value, std::string unit, std::string reference,
                          double referenceValue, double goal)
{
    BenchRow row = Alone(std::move(figure), value, std::move(unit), goal);
    row.Reference = std::move(reference);
    row.ReferenceValue = referenceValue;
    // Makes Met and PrintTable hold the goal against the figure, although the row also has a
    // ratio.
    row.GoalOfFigure = true;
    return row;
}

std::optional<double> BenchRow::Ratio() const
{
    if (!ReferenceValue || *ReferenceValue <= 0)
        return std::nullopt;
    return Ours / *ReferenceValue;
}

// With a goal of 0.5, 50 ms against 100 ms is met and 52 ms is not. A row from Beside with a goal
// of 60 is not met at exactly 60.
std::optional<bool> BenchRow::Met() const
{
    if (!Goal)
        return std::nullopt;
    const std::optional<double> ratio = Ratio();
    // Ratios may reach their goal; figures of their own must stay under it.
    return ratio && !GoalOfFigure ? *ratio <= *Goal : Ours < *Goal;
}

void PrintTable(const std::vector<BenchRow>& rows)
{
    std::printf("| figure | Pulvane | reference | reference's figure | ratio | goal | met |\n");
    std::printf("|---|---:|---|---:|---:|---:|---|\n");
    for (const BenchRow& row : rows) {
        const std::optional<double> ratio = row.Ratio();
        const std::optional<bool> met = row.Met();
        // Chooses by the same test as Met, so the two must change together: "<= 0.50 x" for a
        // ratio, "< 60 MiB" for a figure.
        const std::string goal = !row.Goal                    ? ""
                                 : ratio && !row.GoalOfFigure ? "<= " + Fixed(*row.Goal, 2) + " x"
                                                              : "< " + Fixed(*row.Goal, 0) + " " + row.Unit;
        // The temporary strings live until the whole call ends, which keeps their c_str() pointers
        // valid.
        std::printf("| %s | %s %s | %s | %s | %s | %s | %s |\n", row.Figure.c_str(), Fixed(row.Ours, 1).c_str(),
                    row.Unit.c_str(), row.Reference.c_str(),
                    row.ReferenceValue ? (Fixed(*row.ReferenceValue, 1) + " " + row.Unit).c_str() : "",
                    ratio ? Fixed(*ratio, 3).c_str() : "", goal.c_str(),
                    !met   ? ""
                    : *met ? "yes"
                           : "no");
    }
}
