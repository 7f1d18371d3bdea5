/*
 * Resolves the user's settings folder by trying XDG_CONFIG_HOME, then HOME, then the account
 * database, and taking the first absolute path.
 */
#include "UserConfigFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "RegistryValue.h"

namespace fs = std::filesystem;

fs::path UserConfigFolder()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && fs::path(config).is_absolute())
        return config;
    const char* home = std::getenv("HOME");
    if (!home || !fs::path(home).is_absolute()) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    // Checked again because the account entry may be missing or hold a relative path.
    if (!home || !fs::path(home).is_absolute())
        throw ERegistryException("Cannot find the settings folder: neither XDG_CONFIG_HOME nor a home folder is known");
    return fs::path(home) / ".config";
}
