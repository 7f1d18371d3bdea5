// GNOME (with Unity, Budgie and Pantheon), Cinnamon and MATE keep their wallpaper in GSettings.
#include "platform/desktop/DesktopSetters.h"

#include <algorithm>

#include "platform/desktop/FileUri.h"
#include "platform/process/ToolRunner.h"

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

SetterOutcome Set(const std::string& schema, const std::string& key, const std::string& value)
{
    return RunSetterTool({"gsettings", "set", schema, key, value});
}

std::string Get(const std::string& schema, const std::string& key)
{
    const ProgramResult result = RunTool({"gsettings", "get", schema, key});
    const std::vector<std::string> lines = result.Lines();
    return result.Succeeded() && !lines.empty() ? lines.front() : std::string();
}

bool HasKey(const std::string& schema, const std::string& key)
{
    const ProgramResult result = RunTool({"gsettings", "list-keys", schema});
    return result.Succeeded() && std::ranges::count(result.Lines(), key) != 0;
}

// "none" shows no picture at all, whatever picture-uri names; "zoom" shows the screen-sized wallpaper as it is.
SetterOutcome PictureShown(const std::string& schema)
{
    return Get(schema, "picture-options") != "'none'" ? SetterOutcome::SetBy("gsettings")
                                                      : Set(schema, "picture-options", "'zoom'");
}

// Where the monitors show pictures of their own, the picture spans the whole layout ("spanned"): each monitor
// shows its part of it.
SetterOutcome PictureSpanned(const std::string& schema) { return Set(schema, "picture-options", "'spanned'"); }

SetterOutcome SetGnome(const std::string& picture, bool spanned)
{
    if (SetterOutcome shown = spanned ? PictureSpanned(GnomeBackground) : PictureShown(GnomeBackground); !shown.Taken())
        return shown;
    const std::string uri = GVariantString(FileUri(picture));
    SetterOutcome set = Set(GnomeBackground, "picture-uri", uri);
    // Since GNOME 42 the dark style shows a picture of its own.
    if (set.Taken() && HasKey(GnomeBackground, "picture-uri-dark"))
        return Set(GnomeBackground, "picture-uri-dark", uri);
    return set;
}

SetterOutcome SetCinnamon(const std::string& picture, bool spanned)
{
    if (SetterOutcome shown = spanned ? PictureSpanned(CinnamonBackground) : PictureShown(CinnamonBackground);
        !shown.Taken())
        return shown;
    return Set(CinnamonBackground, "picture-uri", GVariantString(FileUri(picture)));
}

}  // namespace

SetterOutcome SetGnomeWallpaper(const std::string& picture) { return SetGnome(picture, false); }
SetterOutcome SetGnomeSpannedWallpaper(const std::string& picture) { return SetGnome(picture, true); }
SetterOutcome SetCinnamonWallpaper(const std::string& picture) { return SetCinnamon(picture, false); }
SetterOutcome SetCinnamonSpannedWallpaper(const std::string& picture) { return SetCinnamon(picture, true); }

SetterOutcome SetMateWallpaper(const std::string& picture)
{
    return Set("org.mate.background", "picture-filename", GVariantString(picture));
}

SetterOutcome SetMateSpannedWallpaper(const std::string& picture)
{
    if (SetterOutcome spanned = PictureSpanned("org.mate.background"); !spanned.Taken())
        return spanned;
    return SetMateWallpaper(picture);
}
