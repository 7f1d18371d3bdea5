#include "platform/desktop/DesktopSetters.h"

#include "platform/desktop/SwayPathWord.h"

SetterOutcome SetSwayWallpaper(const std::string& picture) { return SetSwayWallpapers(picture, {}); }

// Every output gets the primary's picture first, so that one sway adds later shows it too; then each monitor of
// `others` its own, by the output's name.
SetterOutcome SetSwayWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others)
{
    std::vector<std::pair<std::string, std::string>> shown{{"*", picture}};
    for (const MonitorPicture& other : others)
        shown.emplace_back(other.On.Name, other.Picture);
    SetterOutcome outcome = SetterOutcome::RefusedBecause("no output");
    for (const auto& [output, file] : shown) {
        const std::optional<std::string> word = SwayPathWord(file);
        if (!word)
            return SetterOutcome::RefusedBecause("sway cannot be told the path " + file);
        outcome = RunSetterTool({"swaymsg", "output", output, "bg", *word, "fill"});
        if (!outcome.Taken())
            return outcome;
    }
    return outcome;
}
