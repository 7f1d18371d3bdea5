// GNOME (with Unity, Budgie and Pantheon), Cinnamon and MATE keep their wallpaper in GSettings.
#include "platform/win/wallpaper/DesktopSetters.h"

#include <algorithm>

#include "platform/win/wallpaper/FileUri.h"
#include "platform/win/ToolRunner.h"

namespace {

constexpr char GnomeBackground[] = "org.gnome.desktop.background";
constexpr char CinnamonBackground[] = "org.cinnamon.desktop.background";

// `text` in GVariant's text format, the form in which gsettings reads a value.
std::string GVariantString(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

bool Set(const std::string& schema, const std::string& key, const std::string& value)
{
    return RunTool({"gsettings", "set", schema, key, value}).Succeeded();
}

std::string Get(const std::string& schema, const std::string& key)
{
    const ToolResult result = RunTool({"gsettings", "get", schema, key});
    const std::vector<std::string> lines = result.Lines();
    return result.Succeeded() && !lines.empty() ? lines.front() : std::string();
}

bool HasKey(const std::string& schema, const std::string& key)
{
    const ToolResult result = RunTool({"gsettings", "list-keys", schema});
    return result.Succeeded() && std::ranges::count(result.Lines(), key) != 0;
}

// "none" shows no picture at all, whatever picture-uri names; "zoom" shows the screen-sized wallpaper as it is.
bool PictureShown(const std::string& schema)
{
    return Get(schema, "picture-options") != "'none'" || Set(schema, "picture-options", "'zoom'");
}

} // namespace

bool SetGnomeWallpaper(const std::string& picture)
{
    if (!PictureShown(GnomeBackground))
        return false;
    const std::string uri = GVariantString(FileUri(picture));
    if (!Set(GnomeBackground, "picture-uri", uri))
        return false;
    // Since GNOME 42 the dark style shows a picture of its own.
    return !HasKey(GnomeBackground, "picture-uri-dark") || Set(GnomeBackground, "picture-uri-dark", uri);
}

bool SetCinnamonWallpaper(const std::string& picture)
{
    return PictureShown(CinnamonBackground) && Set(CinnamonBackground, "picture-uri", GVariantString(FileUri(picture)));
}

bool SetMateWallpaper(const std::string& picture)
{
    return Set("org.mate.background", "picture-filename", GVariantString(picture));
}
