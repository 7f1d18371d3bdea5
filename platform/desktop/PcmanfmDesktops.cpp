// LXQt and LXDE draw their desktop with their file managers, which take the wallpaper themselves.
#include "platform/desktop/DesktopSetters.h"

// A fresh profile of pcmanfm-qt shows no picture at all ("none"), whatever picture it is given. Stretched, the
// screen-sized wallpaper shows as it is.
SetterOutcome SetLxqtWallpaper(const std::string& picture)
{
    return RunSetterTool({"pcmanfm-qt", "--set-wallpaper", picture, "--wallpaper-mode=stretch"});
}

SetterOutcome SetLxdeWallpaper(const std::string& picture)
{
    return RunSetterTool({"pcmanfm", "--set-wallpaper", picture});
}
