/*
 * Sets one picture on all of sway's outputs through swaymsg, which is not run when the path cannot
 * be written as a word.
 */
#include "platform/win/wallpaper/DesktopSetters.h"

#include "platform/win/wallpaper/SwayPathWord.h"
#include "platform/win/ToolRunner.h"

bool SetSwayWallpaper(const std::string& picture)
{
    const std::optional<std::string> word = SwayPathWord(picture);
    return word && RunTool({"swaymsg", "output", "*", "bg", *word, "fill"}).Succeeded();
}
