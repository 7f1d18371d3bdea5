#pragma once
#include <filesystem>
#include <string>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

// A settings store of the test's own for as long as this lives: the user's configuration, cache and state
// folders and the system's configuration folders point into a fresh temporary folder, so that no test reads or
// writes the real hive, autostart entries, thumbnail cache or round of pictures, and a test can show that the
// system's folders are left alone.
class TemporaryStore {
public:
    TemporaryStore()
    {
        environment_.Set("XDG_CONFIG_HOME", folder_.PathOf("config"));
        environment_.Set("XDG_CONFIG_DIRS", folder_.PathOf("xdg"));
        environment_.Set("XDG_CACHE_HOME", folder_.PathOf("cache"));
        environment_.Set("XDG_STATE_HOME", folder_.PathOf("state"));
    }

    // The folder that holds them all.
    std::filesystem::path Root() const { return folder_.Path(); }
    std::filesystem::path Hive() const { return folder_.PathOf("config/pulvane/user.reg"); }
    std::filesystem::path AutostartFolder() const { return folder_.PathOf("config/autostart"); }
    std::filesystem::path SystemAutostartFolder() const { return folder_.PathOf("xdg/autostart"); }
    std::filesystem::path AutostartEntry() const { return AutostartFolder() / "pulvane.desktop"; }

private:
    TempFolder folder_;
    ScopedEnvironment environment_;
};
