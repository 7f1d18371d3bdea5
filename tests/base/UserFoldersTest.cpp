#include "platform/base/UserFolders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

// Each folder is found by the same rules: its variable when absolute, else under HOME when that is
// absolute, else under the home folder of the user's account.
TEST(UserFolders, AreTheVariableOrTheDefaultUnderTheHomeFolder)
{
    const std::string account = getpwuid(getuid())->pw_dir;
    const struct {
        const char* Variable;
        std::function<fs::path()> Folder;
        const char* InHome;
    } folders[] = {
        {"XDG_CONFIG_HOME", UserConfigHome, ".config"},
        {"XDG_CACHE_HOME", UserCacheHome, ".cache"},
        {"XDG_DATA_HOME", UserDataHome, ".local/share"},
        {"XDG_STATE_HOME", UserStateHome, ".local/state"},
    };
    const struct {
        std::optional<std::string> Variable;
        std::optional<std::string> Home;
        std::string Expected;  // with @ for the default under the home folder
    } cases[] = {
        {"/srv/ala", "/home/ala", "/srv/ala"},        {std::nullopt, "/home/ala", "/home/ala/@"},
        {"relative", "/home/ala", "/home/ala/@"},     {"-x", "/home/ala", "/home/ala/@"},
        {std::nullopt, std::nullopt, account + "/@"}, {"", "nowhere", account + "/@"},
    };
    for (const auto& folder : folders)
        for (const auto& each : cases) {
            const ScopedEnvironment environment({{folder.Variable, each.Variable}, {"HOME", each.Home}});
            std::string expected = each.Expected;
            if (const auto at = expected.find('@'); at != std::string::npos)
                expected.replace(at, 1, folder.InHome);
            EXPECT_EQ(folder.Folder(), fs::path(expected))
                << folder.Variable << "=" << each.Variable.value_or("(unset)")
                << " HOME=" << each.Home.value_or("(unset)");
        }
}

}  // namespace
