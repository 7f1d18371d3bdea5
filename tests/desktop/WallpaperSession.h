#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/InTempFolder.h"
#include "tests/support/ScopedEnvironment.h"

// A folder name with what trips up a tool's quoting: spaces, both quotes, "%" and Polish letters.
inline const std::string AwkwardName = "Tapety 'moje' \"nowe\" 100% Żółć";

// A session of the test's own: a temporary home, a program folder (the current one) and a data folder
// with awkward names, and a cache folder of its own, and no desktop until the test names one, so that nothing reaches
// the user's real desktop.
class WallpaperSession : public InTempFolder {
protected:
    WallpaperSession()
    {
        std::filesystem::create_directory(folder_.PathOf("Pulvane " + AwkwardName));
        std::filesystem::current_path(folder_.PathOf("Pulvane " + AwkwardName));
        for (const char* variable :
             {"XDG_CURRENT_DESKTOP", "SWAYSOCK", "HYPRLAND_INSTANCE_SIGNATURE", "XDG_SESSION_TYPE", "DISPLAY",
              "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
            environment_.Unset(variable);
        environment_.Set("HOME", folder_.PathOf("home"));
        environment_.Set("XDG_CONFIG_HOME", folder_.PathOf("config"));
        environment_.Set("XDG_DATA_HOME", folder_.PathOf(AwkwardName));
        environment_.Set("XDG_CACHE_HOME", folder_.PathOf("cache"));
    }

    // The wallpaper copies that desktops were handed, by full name.
    std::vector<std::string> Copies() const
    {
        std::vector<std::string> copies;
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.PathOf(AwkwardName + "/pulvane"), missing))
            copies.push_back(entry.path().string());
        std::ranges::sort(copies);
        return copies;
    }

    ScopedEnvironment environment_;
};
