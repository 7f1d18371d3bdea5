// LXQt and LXDE draw their desktop with their file managers, which take the wallpaper themselves.
#include "platform/win/wallpaper/DesktopSetters.h"

#include "platform/win/ToolRunner.h"

// A fresh profile of pcmanfm-qt shows no picture at all ("none"), whatever picture it is given. Stretched, the
// screen-sized wallpaper shows as it is.
bool SetLxqtWallpaper(const std::string& picture)
{
    return RunTool({"pcmanfm-qt", "--set-wallpaper", picture, "--wallpaper-mode=stretch"}).Succeeded();
}

bool SetLxdeWallpaper(const std::string& picture)
{
    return RunTool({"pcmanfm", "--set-wallpaper", picture}).Succeeded();
}
