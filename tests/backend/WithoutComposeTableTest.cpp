// SDL's start reads no compose table, and the user's own XCOMPOSEFILE is there again for the programs started
// after it; with another thread running the environment is left alone.
#include "platform/backend/WithoutComposeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <latch>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/ScopedEnvironment.h"

namespace {

std::optional<std::string> ComposeFile()
{
    const char* value = std::getenv("XCOMPOSEFILE");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(WithoutComposeTable, PointsXlibAtAnEmptyTableAndPutsBackTheUsersOwn)
{
    for (const std::optional<std::string>& users :
         {std::optional<std::string>(), std::optional<std::string>("/home/ola/.XCompose")}) {
        const ScopedEnvironment environment({{"XCOMPOSEFILE", users}});
        {
            const backend::WithoutComposeTable noCompose;
            EXPECT_EQ(ComposeFile(), "/dev/null");
        }
        EXPECT_EQ(ComposeFile(), users);
    }
}

TEST(WithoutComposeTable, LeavesTheEnvironmentAloneWhileAnotherThreadRuns)
{
    const ScopedEnvironment environment({{"XCOMPOSEFILE", std::nullopt}});
    std::latch checked(1);
    std::jthread other([&] { checked.wait(); });
    {
        const backend::WithoutComposeTable noCompose;
        EXPECT_EQ(ComposeFile(), std::nullopt);
    }
    checked.count_down();
}

}  // namespace
