#include "platform/desktop/DesktopSetters.h"

#include "platform/desktop/SwayPathWord.h"

SetterOutcome SetSwayWallpaper(const std::string& picture)
{
    const std::optional<std::string> word = SwayPathWord(picture);
    if (!word)
        return SetterOutcome::RefusedBecause("sway cannot be told the path " + picture);
    return RunSetterTool({"swaymsg", "output", "*", "bg", *word, "fill"});
}
