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

// The same with the desktops of the screens of `others`, found by their top-left corners, showing their own.
std::string PlasmaScript(const std::string& uri, const std::vector<MonitorPicture>& others)
{
    if (others.empty())
        return PlasmaScript(uri);
    std::string own;
    for (const MonitorPicture& other : others)
        own += (own.empty() ? "[" : ", [") + std::to_string(other.On.Place.Left) + ", " +
               std::to_string(other.On.Place.Top) + ", '" + FileUri(other.Picture) + "']";
    return "var own = [" + own +
           "];"
           "var all = desktops();"
           "for (var i = 0; i < all.length; i++) {"
           "  var shown = '" +
           uri +
           "';"
           "  var screen = screenGeometry(all[i].screen);"
           "  for (var j = 0; j < own.length; j++)"
           "    if (screen.x == own[j][0] && screen.y == own[j][1]) shown = own[j][2];"
           "  all[i].wallpaperPlugin = 'org.kde.image';"
           "  all[i].currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"
           "  all[i].writeConfig('Image', shown);"
           "}";
}

SetterOutcome RunPlasmaScript(const std::string& picture, const std::vector<MonitorPicture>& others)
{
    return RunSetterTool({"dbus-send", "--session", "--print-reply", "--dest=org.kde.plasmashell", "/PlasmaShell",
                          "org.kde.PlasmaShell.evaluateScript", "string:" + PlasmaScript(FileUri(picture), others)});
}

}  // namespace

// Newer Plasma ships a tool of its own; older versions run a desktop script sent to the shell over D-Bus.
SetterOutcome SetKdeWallpaper(const std::string& picture)
{
    const std::vector<std::string> tool = {"plasma-apply-wallpaperimage", picture};
    const ProgramResult applied = RunTool(tool);
    if (applied.Started)
        return SetterOutcome::Of(tool, applied);
    return RunPlasmaScript(picture, {});
}

// Plasma's tool shows one picture on every screen; the desktop script shows each screen's own.
SetterOutcome SetKdeWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others)
{
    return RunPlasmaScript(picture, others);
}
