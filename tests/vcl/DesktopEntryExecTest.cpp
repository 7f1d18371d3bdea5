/*
 * Checks that a program's path survives being written as a desktop entry's Exec value and read
 * back. The first two tests work on strings alone; the last writes real entries and has outside
 * tools validate and launch them. Both path tests go through the same awkward folder names.
 */
#include "platform/vcl/registry/DesktopEntryExec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/RecordingTool.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string awkwardFolders[] = {
    "plain",       "two words",    "it's \"quoted\"", "50% off",   "$HOME and `date`",
    "back\\slash", "Zdjęcia łąki", "-leading",        "tab\there",
};

std::string EntryFor(const std::string& program)
{
    return "[Desktop Entry]\nType=Application\nName=pulvane\nExec=" + DesktopEntryExec(program) + "\nIcon=pulvane\n";
}

TEST(DesktopEntryExec, NamesExactlyTheProgramsPath)
{
    // A percent sign makes the value four words long with the path as the last; the other folders
    // give one word.
    for (const std::string& folder : awkwardFolders) {
        const std::string program = "/home/ewa/" + folder + "/pulvane";
        EXPECT_EQ(DesktopEntryProgram(DesktopEntryExec(program)), program) << program;
        // The program is the one word, or the shell's argument where a percent sign keeps it from standing first.
        const auto words = SplitDesktopEntryExec(DesktopEntryExec(program));
        // Stops the test here on failure, since the next lines dereference the result.
        ASSERT_TRUE(words) << program;
        EXPECT_EQ(words->back(), program);
        EXPECT_EQ(words->size(), folder.find('%') == std::string::npos ? 1u : 4u) << program;
    }
    EXPECT_EQ(DesktopEntryProgram("/usr/bin/other --option"), "/usr/bin/other");
    EXPECT_EQ(DesktopEntryProgram("\"not closed"), std::nullopt);
    EXPECT_EQ(DesktopEntryProgram(""), std::nullopt);
}

TEST(DesktopEntryExec, SplitsQuotedAndBareWordsAndRefusesBrokenValues)
{
    EXPECT_EQ(SplitDesktopEntryExec("prog  \"a b\" c%%d \"\""), (std::vector<std::string>{"prog", "a b", "c%d", ""}));
    // Two layers of escaping are undone: the value holds two backslashes before the inner quote,
    // which become one, and that one then escapes the quote.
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
        // The temporary stream closes at the end of the statement, so the entry is complete before
        // the validator reads it.
        std::ofstream(entry) << EntryFor(program);

        const ProgramResult validation = RunProgram({"desktop-file-validate", entry});
        EXPECT_EQ(validation.ExitCode, 0) << validation.Output;
        EXPECT_EQ(validation.Output, "");
        // Clears the previous folder's record, which could otherwise be taken for this launch's.
        fs::remove(record);
        EXPECT_EQ(RunProgram({"gio", "launch", entry}).ExitCode, 0);
        EXPECT_EQ(AwaitRecord(record), program.string());
    }
}

}  // namespace
