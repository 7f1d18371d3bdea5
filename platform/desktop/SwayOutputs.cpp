/*
 * Turns the text that swaymsg prints about its outputs into monitors. An "Output " line opens a
 * description and the lines after it fill in size, position and turn; the next such line, or the
 * end of the text, hands it to Keep, which stores or drops it. A failed run of swaymsg gives an
 * empty list.
 */
#include "platform/desktop/SwayOutputs.h"

#include <cstdio>
#include <sstream>

#include "platform/process/ToolRunner.h"

namespace {

// The output's description so far, kept while it lasts.
struct Described {
    Monitor Output;
    bool Active = false;
    bool Turned = false;  // by 90 or 270 degrees, so that the mode's sides swap
    bool Placed = false;
};

void Keep(const Described& output, std::vector<Monitor>& outputs)
{
    if (!output.Active || !output.Placed || output.Output.Place.Width <= 0 || output.Output.Place.Height <= 0)
        return;
    Monitor monitor = output.Output;
    // A 1920x1080 mode turned by 90 degrees becomes 1080x1920, before the work area copies the
    // sides.
    if (output.Turned)
        std::swap(monitor.Place.Width, monitor.Place.Height);
    // Dropped outputs do not count: after a disabled first output, the second is primary.
    monitor.Primary = outputs.empty();
    monitor.WorkArea = {0, 0, monitor.Place.Width, monitor.Place.Height};
    outputs.push_back(monitor);
}

}  // namespace

std::vector<Monitor> ParseSwayOutputs(const std::string& described)
{
    std::vector<Monitor> outputs;
    std::istringstream lines(described);
    Described output;
    bool inOutput = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Output ")) {
            if (inOutput)
                Keep(output, outputs);
            // Cleared so that no size, position or turn carries over from the output before.
            output = {};
            inOutput = true;
            // The name starts after the seven characters of "Output " and runs to the next space
            // or the line's end.
            const std::size_t end = line.find(' ', 7);
            output.Output.Name = line.substr(7, end == std::string::npos ? std::string::npos : end - 7);
            output.Active = line.find("(disabled)") == std::string::npos;
            continue;
        }
        int first = 0;
        int second = 0;
        char turn[16] = {};
        if (std::sscanf(line.c_str(), " Current mode: %dx%d", &first, &second) == 2) {
            output.Output.Place.Width = first;
            output.Output.Place.Height = second;
        } else if (std::sscanf(line.c_str(), " Position: %d,%d", &first, &second) == 2) {
            output.Output.Place.Left = first;
            output.Output.Place.Top = second;
            output.Placed = true;
        } else if (std::sscanf(line.c_str(), " Transform: %15s", turn) == 1) {
            const std::string turned(turn);
            // Testing the ending catches "flipped-90" as well as "90".
            output.Turned = turned.ends_with("90") || turned.ends_with("270");
        }
    }
    // No further "Output " line follows the last output, so it is handed over here.
    if (inOutput)
        Keep(output, outputs);
    return outputs;
}

std::vector<Monitor> ReadSwayOutputs()
{
    const ProgramResult result = RunTool({"swaymsg", "-t", "get_outputs", "-p"});
    return result.Succeeded() ? ParseSwayOutputs(result.Output) : std::vector<Monitor>{};
}
