/*
 * Finds the user's base folders through one shared chain, UserFolder, which stops at the first
 * absolute path. The public functions differ only in the variable, the default below home and the
 * word used in the error.
 */
#include "platform/base/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/base/SysUtils.h"

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> AbsolutePathIn(const char* variable)
{
    const char* value = std::getenv(variable);
    // An empty value is not absolute either, so it counts as unset.
    if (value && fs::path(value).is_absolute())
        return value;
    return std::nullopt;
}

fs::path UserFolder(const char* variable, const fs::path& inHome, const char* what)
{
    if (const auto folder = AbsolutePathIn(variable))
        return *folder;
    if (const auto home = AbsolutePathIn("HOME"))
        return *home / inHome;
    // getpwuid gives null for a user without an account entry, hence the test before pw_dir is
    // read.
    const passwd* user = getpwuid(getuid());
    if (user && fs::path(user->pw_dir).is_absolute())
        return fs::path(user->pw_dir) / inHome;
    throw Exception(std::string("Cannot find the ") + what + " folder: neither " + variable +
                    " nor a home folder is known");
}

}  // namespace

fs::path UserConfigHome() { return UserFolder("XDG_CONFIG_HOME", ".config", "settings"); }

fs::path UserCacheHome() { return UserFolder("XDG_CACHE_HOME", ".cache", "cache"); }

fs::path UserDataHome() { return UserFolder("XDG_DATA_HOME", fs::path(".local") / "share", "data"); }

fs::path UserStateHome() { return UserFolder("XDG_STATE_HOME", fs::path(".local") / "state", "state"); }
