#include "platform/vcl/DesktopEntryExec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/RecordingTool.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string awkwardFolders[] = {
    "plain", "two words", "it's \"quoted\"", "50% off", "$HOME and `date`", "back\\slash", "Zdjęcia łąki", "-leading", "tab\there",
};

std::string EntryFor(const std::string& program)
{
    return "[Desktop Entry]\nType=Application\nName=pulvane\nExec=" + DesktopEntryExec(program) + "\nIcon=pulvane\n";
}

TEST(DesktopEntryExec, SplitsBackIntoExactlyTheProgramsPath)
{
    for (const std::string& folder : awkwardFolders) {
        const std::string program = "/home/ewa/" + folder + "/pulvane";
        EXPECT_EQ(SplitDesktopEntryExec(DesktopEntryExec(program)), std::vector<std::string>{program}) << program;
    }
}

TEST(DesktopEntryExec, SplitsQuotedAndBareWordsAndRefusesBrokenValues)
{
    EXPECT_EQ(SplitDesktopEntryExec("prog  \"a b\" c%%d \"\""), (std::vector<std::string>{"prog", "a b", "c%d", ""}));
    EXPECT_EQ(SplitDesktopEntryExec("\"a \\\\\" b\""), (std::vector<std::string>{"a \" b"}));
    for (const char* broken : {"\"not closed", "ends in \\", "\"\\\\q\"", "bad \\x escape"})
        EXPECT_EQ(SplitDesktopEntryExec(broken), std::nullopt) << broken;
}

TEST(DesktopEntryExec, TheEntryPassesTheValidatorAndALauncherRunsThatProgram)
{
    if (!CanRun("desktop-file-validate") || !CanRun("gio"))
        GTEST_SKIP() << "desktop-file-validate or gio is missing";
    const TempFolder folder;
    for (const std::string& name : awkwardFolders) {
        SCOPED_TRACE(name);
        const fs::path program = fs::path(folder.Path()) / name / "pulvane";
        fs::create_directories(program.parent_path());
        const fs::path record = fs::path(folder.Path()) / "started";
        WriteRecordingTool(program, R"('%s' "$0")", record);
        const std::string entry = folder.PathOf("pulvane.desktop");
        std::ofstream(entry) << EntryFor(program);

        const ProgramResult validation = RunProgram({"desktop-file-validate", entry});
        EXPECT_EQ(validation.ExitCode, 0) << validation.Output;
        // GLib looks for the program before it turns "%%" into "%", so it cannot start a path with a percent
        // sign that the format writes correctly; every other path it starts as written.
        if (name.find('%') != std::string::npos)
            continue;
        fs::remove(record);
        EXPECT_EQ(RunProgram({"gio", "launch", entry}).ExitCode, 0);
        EXPECT_EQ(AwaitRecord(record), program.string());
    }
}

}  // namespace
