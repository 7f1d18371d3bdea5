// LXQt and LXDE draw their desktop with their file managers, which take the wallpaper themselves.
#include "platform/desktop/DesktopSetters.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/base/FileContents.h"
#include "platform/base/FileReplace.h"
#include "platform/base/UserFolders.h"
#include "platform/desktop/PcmanfmDesktopConfig.h"

namespace {

namespace fs = std::filesystem;

// pcmanfm's profiles, one folder each under its settings folder ("default", and "LXDE" in an LXDE session);
// "default" alone where it has none yet.
std::vector<fs::path> PcmanfmProfiles()
{
    const fs::path settings = UserConfigHome() / "pcmanfm";
    std::vector<fs::path> profiles;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(settings, missing))
        if (entry.is_directory(missing))
            profiles.push_back(entry.path());
    if (profiles.empty())
        profiles.push_back(settings / "default");
    return profiles;
}

// The monitor's place in GTK's list of monitors, which is RandR's, the primary first, as the session has them;
// none where the session no longer has it.
std::optional<std::size_t> PlaceOf(const Monitor& monitor, const std::vector<Monitor>& monitors)
{
    for (std::size_t index = 0; index < monitors.size(); ++index)
        if (monitors[index].Name == monitor.Name)
            return index;
    return std::nullopt;
}

}  // namespace

// A fresh profile of pcmanfm-qt shows no picture at all ("none"), whatever picture it is given. Stretched, the
// screen-sized wallpaper shows as it is, and a picture of the whole layout over all monitors, each monitor's
// part on it (pcmanfm-qt stretches one picture over the rectangle that holds every screen).
SetterOutcome SetLxqtWallpaper(const std::string& picture)
{
    return RunSetterTool({"pcmanfm-qt", "--set-wallpaper", picture, "--wallpaper-mode=stretch"});
}

SetterOutcome SetLxdeWallpaper(const std::string& picture)
{
    return RunSetterTool({"pcmanfm", "--set-wallpaper", picture});
}

// pcmanfm keeps a desktop for each monitor, with settings of its own, but takes a wallpaper from its command
// line for the first monitor only, and reads the others' settings when it starts. So every other monitor's
// picture goes into that monitor's settings in each of pcmanfm's profiles, shown from the next start of the
// desktop on, and the primary's is handed to the running desktop.
SetterOutcome SetLxdeWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others)
{
    const std::vector<Monitor> monitors = DisplayMonitors();
    try {
        for (const fs::path& profile : PcmanfmProfiles())
            for (const MonitorPicture& other : others)
                if (const std::optional<std::size_t> place = PlaceOf(other.On, monitors); place && *place > 0) {
                    const fs::path settings = profile / ("desktop-items-" + std::to_string(*place) + ".conf");
                    fs::create_directories(profile);
                    ReplaceFileContents(settings.string(),
                                        WithMonitorWallpaper(ReadFileContents(settings.string()), other.Picture));
                }
    } catch (const std::exception& error) {
        return SetterOutcome::RefusedBecause(std::string("pcmanfm's settings of the other monitors: ") + error.what());
    }
    return SetLxdeWallpaper(picture);
}
