#include "platform/win/ModuleFileName.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ModuleFileName, IsThisTestProgramsAbsolutePath)
{
    const std::filesystem::path program = ModuleFileName();
    EXPECT_TRUE(program.is_absolute()) << program;
    EXPECT_EQ(program.filename(), "win_tests");
    // On Linux this link leads to the running program; equivalent compares the files themselves,
    // not the spelling of their paths.
    EXPECT_TRUE(std::filesystem::equivalent(program, "/proc/self/exe")) << program << " is not the running program";
}

TEST(ModuleFileName, GivesATestsStandInUntilItIsTakenBack)
{
    StandInModuleFileName("/tmp/a folder/pulvane");
    EXPECT_EQ(ModuleFileName(), "/tmp/a folder/pulvane");
    StandInModuleFileName("");
    EXPECT_TRUE(std::filesystem::equivalent(ModuleFileName(), "/proc/self/exe"));
}

}  // namespace
