#include "platform/desktop/DesktopSetters.h"

#include <charconv>
#include <set>

#include "platform/desktop/X11Layout.h"
#include "platform/process/ToolRunner.h"

namespace {

constexpr char Channel[] = "xfce4-desktop";

// xfwm4's own count when nothing says otherwise.
constexpr int DefaultWorkspaces = 4;

bool IsPicture(const std::string& property)
{
    return property.starts_with("/backdrop/") && property.ends_with("/last-image");
}

// The workspaces xfwm4 keeps: as it says on the root window once it runs, else as its settings say.
int Workspaces(const X11Layout& layout)
{
    if (layout.WorkspaceCount)
        return *layout.WorkspaceCount;
    const std::vector<std::string> value =
        RunTool({"xfconf-query", "-c", "xfwm4", "-p", "/general/workspace_count"}).Lines();
    int count = 0;
    if (!value.empty()) {
        const std::string& text = value.front();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        if (error == std::errc() && end == text.data() + text.size() && count > 0)
            return count;
    }
    return DefaultWorkspaces;
}

// The monitors as xfdesktop names them in its properties: by the names RandR gives them, and "screen"
// where RandR names none.
std::vector<std::string> Monitors(const X11Layout& layout)
{
    return layout.MonitorNames.empty() ? std::vector<std::string>{"screen"} : layout.MonitorNames;
}

// The picture properties xfdesktop reads for these monitors and workspaces.
std::set<std::string> PropertiesInUse(const std::vector<std::string>& monitors, int workspaces)
{
    std::set<std::string> properties;
    for (const std::string& monitor : monitors)
        for (int workspace = 0; workspace < workspaces; ++workspace)
            properties.insert("/backdrop/screen0/monitor" + monitor + "/workspace" + std::to_string(workspace) +
                              "/last-image");
    return properties;
}

// What was done, for the log: "6 picture properties set, 4 of them made, for 4 workspaces on monitor HDMI-1".
std::string Done(std::size_t set, std::size_t made, const std::vector<std::string>& monitors, int workspaces)
{
    std::string names;
    for (const std::string& name : monitors)
        names += (names.empty() ? "" : ", ") + name;
    return std::to_string(set) + (set == 1 ? " picture property" : " picture properties") + " set, " +
           std::to_string(made) + " of them made, for " + std::to_string(workspaces) +
           (workspaces == 1 ? " workspace" : " workspaces") +
           (monitors.size() == 1 ? " on monitor " : " on each of monitors ") + names;
}

// The picture for a property: that of its monitor where the monitor has one of its own, else the primary's.
const std::string& PictureOf(const std::string& property, const std::string& picture,
                             const std::vector<MonitorPicture>& others)
{
    for (const MonitorPicture& other : others)
        if (property.starts_with("/backdrop/screen0/monitor" + other.On.Name + "/"))
            return other.Picture;
    return picture;
}

}  // namespace

// XFCE keeps a picture for every monitor and workspace, as /backdrop/.../last-image properties of its
// desktop's settings channel, and xfdesktop makes those of the monitors and workspaces it finds, with the
// system's default picture, where they do not exist when it starts. So those of the present monitors and
// workspaces are made with the picture, in case the program runs before xfdesktop does, and every other one
// that exists gets it too (a monitor unplugged now may come back). A monitor with a picture of its own gets
// that one in each of its workspaces.
SetterOutcome SetXfceWallpaper(const std::string& picture) { return SetXfceWallpapers(picture, {}); }

SetterOutcome SetXfceWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others)
{
    const std::vector<std::string> listCommand = {"xfconf-query", "-c", Channel, "-l"};
    const ProgramResult listing = RunTool(listCommand);
    // An empty channel is listed with a failure status; a channel that cannot be reached fails below.
    if (!listing.Started || listing.TimedOut)
        return SetterOutcome::Of(listCommand, listing);
    std::set<std::string> existing;
    for (const std::string& property : listing.Lines())
        if (IsPicture(property))
            existing.insert(property);

    const X11Layout layout = ReadX11Layout();
    const std::vector<std::string> monitors = Monitors(layout);
    const int workspaces = Workspaces(layout);
    std::set<std::string> all = PropertiesInUse(monitors, workspaces);
    std::size_t made = 0;
    for (const std::string& property : all) {
        if (existing.contains(property))
            continue;
        const SetterOutcome outcome = RunSetterTool({"xfconf-query", "-c", Channel, "-p", property, "-n", "-t",
                                                     "string", "-s", PictureOf(property, picture, others)});
        if (!outcome.Taken())
            return outcome;
        ++made;
    }
    for (const std::string& property : existing) {
        const SetterOutcome outcome =
            RunSetterTool({"xfconf-query", "-c", Channel, "-p", property, "-s", PictureOf(property, picture, others)});
        if (!outcome.Taken())
            return outcome;
        all.insert(property);
    }
    return SetterOutcome::SetBy("xfconf-query", Done(all.size(), made, monitors, workspaces));
}
