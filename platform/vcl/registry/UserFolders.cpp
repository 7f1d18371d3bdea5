/*
 * Resolves the user's settings and cache folders from environment variables, with one shared
 * helper deciding which values count. The folders are only named here, not created.
 */
#include "UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "RegistryValue.h"

namespace fs = std::filesystem;

namespace {

// An empty value is not an absolute path, so it counts as unset just like a relative one.
std::optional<fs::path> AbsolutePathIn(const char* variable)
{
    const char* value = std::getenv(variable);
    if (value && fs::path(value).is_absolute())
        return value;
    return std::nullopt;
}

}  // namespace

fs::path UserConfigFolder()
{
    if (const auto config = AbsolutePathIn("XDG_CONFIG_HOME"))
        return *config;
    if (const auto home = AbsolutePathIn("HOME"))
        return *home / ".config";
    // Reached only when HOME is unusable; the cache lookup has no such fallback and throws
    // instead.
    const passwd* user = getpwuid(getuid());
    if (!user || !fs::path(user->pw_dir).is_absolute())
        throw ERegistryException("Cannot find the settings folder: neither XDG_CONFIG_HOME nor a home folder is known");
    return fs::path(user->pw_dir) / ".config";
}

fs::path UserCacheFolder()
{
    if (const auto cache = AbsolutePathIn("XDG_CACHE_HOME"))
        return *cache / "pulvane";
    if (const auto home = AbsolutePathIn("HOME"))
        return *home / ".cache" / "pulvane";
    throw Exception("Cannot find the cache folder: neither XDG_CACHE_HOME nor HOME is an absolute path");
}
