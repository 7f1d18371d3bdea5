#include "platform/win/wallpaper/DesktopSetters.h"

#include "platform/win/wallpaper/SwayPathWord.h"
#include "platform/win/wallpaper/ToolRunner.h"

bool SetSwayWallpaper(const std::string& picture)
{
    return RunTool({"swaymsg", "output", "*", "bg", SwayPathWord(picture), "fill"}).Succeeded();
}
