#include "platform/desktop/DesktopSetters.h"

#include "platform/desktop/FileUri.h"
#include "platform/process/ToolRunner.h"

namespace {

// Plasma's desktop script that shows `uri` on every desktop. The percent-encoded URI holds no quote or
// backslash, so it stands in the script's string literal as it is.
std::string PlasmaScript(const std::string& uri)
{
    return "var all = desktops();"
           "for (var i = 0; i < all.length; i++) {"
           "  all[i].wallpaperPlugin = 'org.kde.image';"
           "  all[i].currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"
           "  all[i].writeConfig('Image', '" +
           uri +
           "');"
           "}";
}

}  // namespace

// Newer Plasma ships a tool of its own; older versions run a desktop script sent to the shell over D-Bus.
SetterOutcome SetKdeWallpaper(const std::string& picture)
{
    const std::vector<std::string> tool = {"plasma-apply-wallpaperimage", picture};
    const ProgramResult applied = RunTool(tool);
    if (applied.Started)
        return SetterOutcome::Of(tool, applied);
    return RunSetterTool({"dbus-send", "--session", "--print-reply", "--dest=org.kde.plasmashell", "/PlasmaShell",
                          "org.kde.PlasmaShell.evaluateScript", "string:" + PlasmaScript(FileUri(picture))});
}
