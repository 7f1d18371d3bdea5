/*
 * Passes the path to swaymsg as one word for all outputs; without such a word it refuses before
 * running the tool.
 */
#include "platform/win/wallpaper/DesktopSetters.h"

#include "platform/win/wallpaper/SwayPathWord.h"

SetterOutcome SetSwayWallpaper(const std::string& picture)
{
    const std::optional<std::string> word = SwayPathWord(picture);
    if (!word)
        return SetterOutcome::RefusedBecause("sway cannot be told the path " + picture);
    return RunSetterTool({"swaymsg", "output", "*", "bg", *word, "fill"});
}
