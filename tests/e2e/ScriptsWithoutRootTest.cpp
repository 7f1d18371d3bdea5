// The scripts as a user who is not root and has no sudo meets them: scripts/setup names what is missing
// instead of failing on sudo, asks for the test tools only for the tests, and scripts/install puts the
// program into ~/.local, from where scripts/uninstall takes it away again. The user is made by a stand-in
// `id`, and the machine's packages by a stand-in `dpkg-query` that takes those named in MISSING as absent.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/CapturedRun.h"
#include "tests/support/ShellTool.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class ScriptsWithoutRoot : public testing::Test {
protected:
    ScriptsWithoutRoot()
    {
        WriteShellTool(tools_.PathOf("id"), "echo 1000\n");
        WriteShellTool(tools_.PathOf("dpkg-query"), "for package; do :; done\n"
                                                    "case \" $MISSING \" in *\" $package \"*) exit 1 ;; esac\n"
                                                    "printf installed\n");
        // All that the scripts need to come as far as the packages, and no sudo.
        for (const char* program : {"bash", "dirname"})
            fs::create_symlink(fs::path("/usr/bin") / program, tools_.PathOf(program));
    }

    // Runs one of the scripts with the packages named missing; with `onlyTools`, nothing but the stand-ins
    // and the shell is on the PATH.
    CapturedRun Run(const std::string& script, const std::vector<std::string>& arguments, const std::string& missing,
                    bool onlyTools = true) const
    {
        const std::string path = onlyTools ? tools_.Path() : tools_.Path() + ":" + std::getenv("PATH");
        return RunCapturing(PULVANE_SOURCE "/scripts/" + script, home_.Path(),
                            {"HOME=" + home_.Path(), "PATH=" + path, "MISSING=" + missing}, arguments, 600);
    }

    const TempFolder tools_;
    const TempFolder home_;
};

TEST_F(ScriptsWithoutRoot, SetupNamesWhatIsMissingAndAsksForTestToolsOnlyForTheTests)
{
    const auto missingLines = [](const std::string& packages) {
        return "setup: these Debian packages are missing: " + packages +
               "\nsetup: install them as root, for example: su -c 'apt-get install " + packages + "'\n";
    };
    const struct {
        const char* Name;
        std::vector<std::string> Arguments;
        std::string Missing;
        int ExitCode;
        std::string Errors;
    } cases[] = {
        {"everything there", {}, "", 0, ""},
        {"everything there, for the tests", {"--test"}, "", 0, ""},
        {"a test tool missing", {}, "xvfb", 0, ""},
        {"a test tool missing, for the tests", {"--test"}, "xvfb", 1, missingLines("xvfb")},
        {"a library and a test tool missing", {}, "libsdl2-dev xvfb", 1, missingLines("libsdl2-dev")},
        {"a package the caller names", {"--test", "feh"}, "feh", 1, missingLines("feh")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const CapturedRun run = Run("setup", test.Arguments, test.Missing);
        EXPECT_EQ(run.ExitCode, test.ExitCode);
        EXPECT_EQ(run.Output, "");
        EXPECT_EQ(run.Errors, test.Errors);
    }
}

TEST_F(ScriptsWithoutRoot, InstallIntoTheHomeFolderAndUninstall)
{
    const fs::path prefix = fs::path(home_.Path()) / ".local";

    const CapturedRun refused = Run("install", {"--build", PULVANE_BUILD}, "libpng-dev");
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_NE(refused.Errors.find("missing: libpng-dev\n"), std::string::npos) << refused.Errors;
    EXPECT_FALSE(fs::exists(prefix));

    // A machine without the test tools has all that installing needs.
    const CapturedRun installed = Run("install", {"--build", PULVANE_BUILD}, "xvfb googletest clang", false);
    ASSERT_EQ(installed.ExitCode, 0) << installed.Output << installed.Errors;
    EXPECT_EQ(installed.Errors.find("setup"), std::string::npos) << installed.Errors;
    EXPECT_EQ(installed.Output.find("setup"), std::string::npos) << installed.Output;
    EXPECT_TRUE(installed.Output.ends_with("Pulvane is installed in " + prefix.string() + ": start it with '" +
                                           prefix.string() +
                                           "/bin/pulvane [FOLDER]' or from the menu;\n"
                                           "scripts/uninstall --prefix " +
                                           prefix.string() + " removes it.\n"))
        << installed.Output;
    EXPECT_EQ(RunCapturing(prefix / "bin/pulvane", home_.Path(), {}, {"--version"}).Output, "Pulvane 1.1\n");

    const CapturedRun removed = Run("uninstall", {}, "", false);
    EXPECT_EQ(removed.ExitCode, 0) << removed.Errors;
    EXPECT_NE(removed.Output.find("now\npoint nowhere"), std::string::npos) << removed.Output;
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        EXPECT_TRUE(entry.is_directory()) << entry.path() << " left behind";
    EXPECT_FALSE(fs::exists(prefix / "libexec/pulvane"));

    const CapturedRun again = Run("uninstall", {}, "", false);
    EXPECT_EQ(again.ExitCode, 1);
    EXPECT_EQ(again.Errors, "uninstall: Pulvane was not installed in " + prefix.string() +
                                " by scripts/install (there is no " + prefix.string() +
                                "/share/doc/pulvane/installed-files)\n");
}

}  // namespace
