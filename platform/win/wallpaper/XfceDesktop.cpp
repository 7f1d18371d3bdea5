#include "platform/win/wallpaper/DesktopSetters.h"

#include "platform/win/ToolRunner.h"

// XFCE keeps a picture for every monitor and workspace, as /backdrop/.../last-image properties of its
// desktop's settings channel; each one gets the picture.
bool SetXfceWallpaper(const std::string& picture)
{
    const ToolResult listing = RunTool({"xfconf-query", "-c", "xfce4-desktop", "-l"});
    if (!listing.Succeeded())
        return false;
    bool anySet = false;
    for (const std::string& property : listing.Lines()) {
        if (!property.starts_with("/backdrop/") || !property.ends_with("/last-image"))
            continue;
        if (!RunTool({"xfconf-query", "-c", "xfce4-desktop", "-p", property, "-s", picture}).Succeeded())
            return false;
        anySet = true;
    }
    return anySet;
}
