#include "platform/desktop/DesktopSetters.h"

#include <algorithm>
#include <string_view>

#include "platform/process/ToolRunner.h"

namespace {

// hyprpaper reads a request as a line of its configuration language, where "#" starts a comment, "$"
// names a variable, "{" opens an expression and "\" escapes, and newer versions split it at commas. There
// is no quoting, so a path holding one of these or a control character cannot be named at all.
bool CanBeNamed(const std::string& path)
{
    return std::ranges::none_of(path, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || std::string_view("#$,{}\\").find(c) != std::string_view::npos;
    });
}

// hyprctl passes on what hyprpaper answers; older versions exit with 0 whatever the answer was.
SetterOutcome Hyprpaper(const std::vector<std::string>& request)
{
    std::vector<std::string> arguments = {"hyprctl", "hyprpaper"};
    arguments.insert(arguments.end(), request.begin(), request.end());
    const ProgramResult result = RunTool(arguments);
    const std::vector<std::string> answer = result.Lines();
    if (result.Succeeded() && !answer.empty() && answer != std::vector<std::string>{"ok"})
        return SetterOutcome::RefusedBecause("hyprpaper answered: " + answer.front());
    return SetterOutcome::Of(arguments, result);
}

}  // namespace

// Older hyprpaper shows only pictures it has loaded beforehand, and keeps them until told to let go; newer
// versions load by themselves and know neither request, so those two may fail without harm.
SetterOutcome SetHyprlandWallpaper(const std::string& picture) { return SetHyprlandWallpapers(picture, {}); }

// Every monitor is given the primary's picture first (an empty monitor name stands for all of them), then each
// monitor of `others` its own; "unload all" lets go of what no monitor shows.
SetterOutcome SetHyprlandWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others)
{
    std::vector<std::pair<std::string, std::string>> shown{{"", picture}};
    for (const MonitorPicture& other : others)
        shown.emplace_back(other.On.Name, other.Picture);
    for (const auto& [monitor, file] : shown)
        if (!CanBeNamed(file) || !CanBeNamed(monitor))
            return SetterOutcome::RefusedBecause("hyprpaper cannot be told the path " + file +
                                                 (monitor.empty() ? "" : " for the monitor " + monitor));
    SetterOutcome outcome = SetterOutcome::RefusedBecause("no monitor");
    for (const auto& [monitor, file] : shown) {
        Hyprpaper({"preload", file});
        outcome = Hyprpaper({"wallpaper", monitor + "," + file});
        if (!outcome.Taken())
            return outcome;
    }
    Hyprpaper({"unload", "all"});
    return outcome;
}
