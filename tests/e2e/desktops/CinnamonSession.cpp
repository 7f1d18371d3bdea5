/*
 * Builds a small configuration tree under the given home and returns a command that starts
 * cinnamon-session with that tree as its only XDG_CONFIG_DIRS entry. The files are written before
 * the command is returned, so it can be run at once.
 */
#include "tests/e2e/desktops/CinnamonSession.h"

#include <filesystem>

#include "tests/support/RunProgram.h"

namespace {

// The settings daemon's background plugin, as Cinnamon's session starts it at login.
constexpr char BackgroundPlugin[] = "/etc/xdg/autostart/cinnamon-settings-daemon-background.desktop";

}  // namespace

const std::vector<std::string> CinnamonBackgroundDrawn = {"xprop", "-root", "_XROOTPMAP_ID"};
const char CinnamonBackgroundDrawnText[] = "pixmap id";

std::vector<std::string> CinnamonSession(const TempFolder& home)
{
    namespace fs = std::filesystem;
    const std::string text = "[Cinnamon Session]\n"
                             "Name=Pulvane's test\n"
                             "RequiredComponents=cinnamon2d;\n"
                             "DesktopName=X-Cinnamon\n";
    fs::create_directories(home.PathOf("xdg/cinnamon-session/sessions"));
    // The file's base name is what --session names below, so the two change together.
    WriteFileBytes(home.PathOf("xdg/cinnamon-session/sessions/pulvane-test.session"), {text.begin(), text.end()});
    fs::create_directories(home.PathOf("xdg/autostart"));
    // Overwriting lets the same home be prepared twice; a missing plugin file throws.
    fs::copy_file(BackgroundPlugin, home.PathOf("xdg/autostart") / fs::path(BackgroundPlugin).filename(),
                  fs::copy_options::overwrite_existing);
    return {"env", "XDG_CONFIG_DIRS=" + home.PathOf("xdg"), "cinnamon-session", "--session=pulvane-test"};
}
