/*
 * Each gesture is one xdotool run, and an answer is recognised from screenshots alone, taken
 * before and after the click.
 */
#include "tests/e2e/MainWindowDriver.h"

#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"

void PointAt(const std::string& window, Spot spot, const std::vector<std::string>& actions)
{
    std::vector<std::string> command{
        "xdotool", "mousemove", "--window", window, std::to_string(spot.X), std::to_string(spot.Y)};
    command.insert(command.end(), actions.begin(), actions.end());
    RunProgram(command);
}

void ClickAt(const std::string& window, Spot spot, int clicks)
{
    // Both clicks of a double-click come from one run, 60 ms apart, with no process start between
    // them.
    PointAt(window, spot, {"click", "--repeat", std::to_string(clicks), "--delay", "60", "1"});
}

bool ClickAndSeeChange(const std::string& window, Spot spot)
{
    // Taken before the click, or a fast answer would already be in it and go unnoticed.
    const X11Session::Screenshot before = X11Session::Shoot(window);
    ClickAt(window, spot);
    // Changed, and the same at two looks in a row: a button seen while still pressed is not yet the answer.
    X11Session::Screenshot last = before;
    return WaitFor(
        [&] {
            X11Session::Screenshot now = X11Session::Shoot(window);
            // The first look never settles, as last still equals before: from A, looks B, C, C
            // settle at the third.
            const bool settled =
                now.Rgb != before.Rgb && now.Rgb == last.Rgb && now.Width == last.Width && now.Height == last.Height;
            last = std::move(now);
            return settled;
        },
        10);
}
