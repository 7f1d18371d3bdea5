// LXQt and LXDE draw their desktop with their file managers, which take the wallpaper themselves.
#include "platform/win/wallpaper/DesktopSetters.h"

#include "platform/win/ToolRunner.h"

bool SetLxqtWallpaper(const std::string& picture)
{
    return RunTool({"pcmanfm-qt", "--set-wallpaper", picture}).Succeeded();
}

bool SetLxdeWallpaper(const std::string& picture)
{
    return RunTool({"pcmanfm", "--set-wallpaper", picture}).Succeeded();
}
