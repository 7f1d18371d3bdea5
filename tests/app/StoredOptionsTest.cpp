/*
 * Checks that the options survive between runs: start-up sets the controls from the settings file
 * and the autostart entry, and a click on the save button writes them back. The tests prepare the
 * files as text, start a window over them, and compare the controls, the messages shown and the
 * exact text of the files afterwards. Damaged and unreadable files, foreign values and an unusable
 * autostart folder are covered too. Start can be called repeatedly in one test, and each call
 * stands for a new run of the program over the files left by the last.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/pulvane_c.h"
#include "platform/vcl/registry/DesktopEntryExec.h"
#include "platform/win/ModuleFileName.h"
#include "tests/support/ClockScope.h"
#include "tests/support/HeadlessMainWindow.h"
#include "tests/support/RunProgram.h"
#include "tests/support/UnprivilegedUser.h"

namespace {

namespace fs = std::filesystem;

// Both the beginning of the files written here and the whole text expected when the key has no
// values, as after a first run.
constexpr const char* HiveStart =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n";

// Gives an empty text for a file that is missing or can't be opened, so a comparison with the
// expected content then fails without an exception.
std::string ReadText(const fs::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // Replaces any old content. The stream is a temporary, so the file is closed, and its text
    // written out, before the function returns.
    std::ofstream(path) << text;
}

// The main window made over a store of the test's own; the messages are those shown since its start.
class StoredOptions : public HeadlessMainWindow {
protected:
    void Start()
    {
        // Clearing comes before creating, so that messages shown while the window reads its
        // options are still counted.
        shown_.Clear();
        CreateWindow();
    }

    std::vector<std::string> Messages() const { return shown_.Texts(); }

    // The option controls as a line, so that a failed check shows them all.
    static std::string Controls()
    {
        // Stays "none" when no button is checked; if several were, the last in the list would win.
        std::string position = "none";
        const std::pair<TRadioButton*, const char*> buttons[] = {{glowna->RBPolLG, "LG"},
                                                                 {glowna->RBPolPG, "PG"},
                                                                 {glowna->RBPolLD, "LD"},
                                                                 {glowna->RBPolPD, "PD"},
                                                                 {glowna->RBPolSR, "SR"}};
        for (const auto& [button, name] : buttons)
            if (button->Checked())
                position = name;
        std::ostringstream line;
        // Flags print as 0 or 1. The panel shows both its state and its colour, which change
        // together in the expected lines: "panel 1 face" with the calendar on, "panel 0 highlight"
        // with it off.
        line << "run " << glowna->CBrun->Checked() << " scale " << glowna->CBSkala->Checked() << " calendar "
             << glowna->CBKalendarz->Checked() << " panel " << glowna->Ppolozenie->Enabled() << " "
             << (glowna->Ppolozenie->Color() == clBtnFace         ? "face"
                 : glowna->Ppolozenie->Color() == clHighlightText ? "highlight"
                                                                  : "other")
             << " position " << position << " size "
             << (glowna->RBDuzy->Checked()   ? "big"
                 : glowna->RBmaly->Checked() ? "small"
                                             : "none")
             << " names " << glowna->CBImieniny->Checked();
        return line.str();
    }
};

struct StartCase {
    const char* What;
    std::string Values;  // the lines of the settings key; no hive at all when it is "none"
    bool AutostartEntry;
    std::string Controls;
    std::vector<std::string> Messages;
};

TEST_F(StoredOptions, StartUpSetsTheControlsFromTheStore)
{
    const std::string defaults = "run 0 scale 0 calendar 0 panel 0 highlight position PG size small names 0";
    // Scale and Kalendarz are on for any positive number tried here, such as 5 or 7, and off for
    // negative ones: ffffffff is -1 as a signed number. The value imieniny is stricter and is off
    // for 2 and -1. Polozenie takes the codes 0 to 4, and 5, 7 or -1 leave the design's top right.
    // Rozmiar gives big for 1, while 2, -1 and -3 leave small. Names of values are matched without
    // regard to case.
    const StartCase cases[] = {
        {"first run", "none", false, defaults, {}},
        {"an empty key", "", false, defaults, {}},
        {"only the autostart entry",
         "",
         true,
         "run 1 scale 0 calendar 0 panel 0 highlight position PG size small names 0",
         {}},
        {"every option on",
         "\"Scale\"=dword:00000001\n\"Kalendarz\"=dword:00000001\n\"Polozenie\"=dword:00000002\n\"Rozmiar\"=dword:"
         "00000001\n"
         "\"imieniny\"=dword:00000001\n",
         false,
         "run 0 scale 1 calendar 1 panel 1 face position LD size big names 1",
         {}},
        {"codes out of range",
         "\"Scale\"=dword:00000005\n\"Kalendarz\"=dword:00000007\n\"polozenie\"=dword:00000007\n\"Rozmiar\"=dword:"
         "fffffffd\n"
         "\"imieniny\"=dword:00000002\n",
         false,
         "run 0 scale 1 calendar 1 panel 1 face position PG size small names 0",
         {}},
        {"codes just past each range",
         "\"Polozenie\"=dword:00000005\n\"Rozmiar\"=dword:00000002\n\"imieniny\"=dword:00000002\n",
         false,
         defaults,
         {}},
        {"codes just below each range",
         "\"Polozenie\"=dword:ffffffff\n\"Rozmiar\"=dword:ffffffff\n\"imieniny\"=dword:ffffffff\n",
         false,
         defaults,
         {}},
        {"negative options are off", "\"Scale\"=dword:ffffffff\n\"Kalendarz\"=dword:80000000\n", false, defaults, {}},
        {"the position under another case",
         "\"POLOZENIE\"=dword:00000003\n",
         false,
         "run 0 scale 0 calendar 0 panel 0 highlight position PD size small names 0",
         {}},
        {"the centre and names off",
         "\"Polozenie\"=dword:00000004\n\"imieniny\"=dword:00000000\n",
         false,
         "run 0 scale 0 calendar 0 panel 0 highlight position SR size small names 0",
         {}},
        {"a number stored as text",
         "\"Scale\"=\"1\"\n\"Rozmiar\"=dword:00000001\n",
         false,
         "run 0 scale 0 calendar 0 panel 0 highlight position PG size big names 0",
         {"Error read register value"}},
        {"two values of other kinds",
         "\"Kalendarz\"=hex:01,00,00,00\n\"imieniny\"=\"tak\"\n",
         false,
         defaults,
         {"Error read register value", "Error read register value"}},
    };
    // The system's autostart folder is not the user's: its entry never checks the box.
    WriteText(store_.SystemAutostartFolder() / "pulvane.desktop",
              "[Desktop Entry]\nType=Application\nExec=/opt/pulvane\n");
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Both folders go before each case, or a settings file or entry from the previous one
        // would decide the result.
        fs::remove_all(store_.Hive().parent_path());
        fs::remove_all(store_.AutostartFolder());
        if (c.Values != "none")
            WriteText(store_.Hive(), HiveStart + c.Values);
        if (c.AutostartEntry)
            WriteText(store_.AutostartEntry(), "[Desktop Entry]\nType=Application\nName=pulvane\nExec=/opt/pulvane\n");
        Start();
        EXPECT_EQ(Controls(), c.Controls);
        // A value of the wrong kind costs one message and only its own option: with Scale stored
        // as text, Rozmiar 1 is still read and gives the big size.
        EXPECT_EQ(Messages(), c.Messages);
        // Reading makes the key when it is missing and changes nothing else.
        EXPECT_EQ(ReadText(store_.Hive()), HiveStart + (c.Values == "none" ? "" : c.Values));
    }
}

// The values must follow the key's line directly and end the file; any additional text makes a
// comparison fail.
std::string SavedHive(const std::string& values) { return HiveStart + values; }

TEST_F(StoredOptions, AHiveThatIsNotOneGivesTheDefaultsAndIsKeptAsideByTheNextSave)
{
    // The name of the file kept aside contains the time of the save, so the clock is set: 16
    // December 2026, 08:15:00 becomes 20261216-081500.
    const ClockScope clock({2026, 12, 16, 8, 15, 0});
    const std::string aside = store_.Hive().string() + ".unreadable-20261216-081500";
    // In turn: binary data, a file broken off inside a value, a key without its closing bracket, a
    // file without the header line, and one with 2,097,152 semicolons. Three of them contain a
    // complete line that would set Scale, or something like it, so a reader that carried on
    // regardless could show "scale 1". The first literal is split because E is a hexadecimal digit
    // and would be taken into the escape before it, and its length is given because a zero byte
    // would otherwise end the text.
    const std::string damaged[] = {
        std::string("\x7f"
                    "ELF\0\0\x01garbage",
                    13),
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n\"Scale\"=dwo",
        "Windows Registry Editor Version "
        "5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane\n\"Scale\"=dword:00000001\n",
        "Scale=1\n",
        // Far larger than any settings file: not read at all.
        HiveStart + std::string(2 << 20, ';') + "\n\"Scale\"=dword:00000001\n",
    };
    for (const std::string& text : damaged) {
        // The trace is cut to 80 characters because the last text is over two million long.
        SCOPED_TRACE(text.substr(0, 80));
        WriteText(store_.Hive(), text);
        Start();
        EXPECT_EQ(Controls(), "run 0 scale 0 calendar 0 panel 0 highlight position PG size small names 0");
        // Starting over a damaged file is silent; the user hears of it only at the save, when the
        // file is moved.
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_EQ(ReadText(store_.Hive()), text) << "starting never moves the file";

        glowna->CBSkala->SetChecked(true);
        glowna->BZapiszClick(glowna);
        EXPECT_EQ(Messages(), std::vector<std::string>{"The settings file \"" + store_.Hive().string() +
                                                       "\" could not be read. It is kept as \"" + aside +
                                                       "\", and the options are saved in a new file."});
        EXPECT_EQ(ReadText(aside), text);
        // The new file has all five values, not just the changed one; Polozenie 1 is the top right
        // place that the window fell back on.
        EXPECT_EQ(ReadText(store_.Hive()),
                  SavedHive("\"Scale\"=dword:00000001\n\"Kalendarz\"=dword:00000000\n\"Polozenie\"=dword:00000001\n"
                            "\"Rozmiar\"=dword:00000000\n\"imieniny\"=dword:00000000\n"));
        // The next round makes the same name again, so the file must be gone by then.
        fs::remove(aside);
    }
}

TEST_F(StoredOptions, AHiveTheUserMayNotReadIsLeftAloneAndEverySaveSaysSo)
{
    const std::string hive = SavedHive("\"Scale\"=dword:00000001\n");
    WriteText(store_.Hive(), hive);
    // Writable, so that only the reading tells it from a damaged file.
    fs::permissions(store_.Hive(), fs::perms::owner_write);
    GiveToUnprivilegedUser(store_.Root());
    // Run as a user who is not root, for whom the permissions hold.
    const pid_t child = StartInChild([this] {
        // The child answers by its exit status, as its checks can't reach the parent's test
        // results: 2 means the change of user failed, 1 that the window behaved differently, 0
        // that everything held.
        if (!BecomeUnprivilegedUser())
            return 2;
        Start();
        const bool defaults = Controls() == "run 0 scale 0 calendar 0 panel 0 highlight position PG size small names 0";
        glowna->BZapiszClick(glowna);
        // Five messages, one for each of the five values a save writes. The list runs from the
        // start, so this also shows that starting reported nothing.
        return defaults && Messages() == std::vector<std::string>(5, "Error write register value") ? 0 : 1;
    });
    ASSERT_GE(child, 0);
    const int status = WaitForExit(child, 60);
    EXPECT_TRUE(ExitedWell(status)) << "wait status " << status;
    // The file had only its write permission. Without the right to read it, ReadText could return
    // an empty text and the comparison would fail for the wrong reason.
    fs::permissions(store_.Hive(), fs::perms::owner_read);
    EXPECT_EQ(ReadText(store_.Hive()), hive);
    // Counts the entries of the settings folder; the settings file must be the only one, with no
    // copy or leftover beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(store_.Hive().parent_path()), {}), 1) << "nothing is moved aside";
}

struct SavedCase {
    bool Run, Scale, Calendar;
    int Position;  // the code: 0 top left, 1 top right, 2 bottom left, 3 bottom right, 4 centre
    bool Big, NameDays;
};

TEST_F(StoredOptions, SavingWritesEveryOptionWithItsCode)
{
    Start();
    // Everything on, then everything off: the second save overwrites the values in place.
    const SavedCase cases[] = {{true, true, true, 4, true, true}, {false, false, false, 0, false, false}};
    for (const SavedCase& c : cases) {
        glowna->CBrun->SetChecked(c.Run);
        glowna->CBSkala->SetChecked(c.Scale);
        glowna->CBKalendarz->SetChecked(c.Calendar);
        // The order follows the codes, so that Position serves as the index: 4 picks RBPolSR, the
        // centre.
        TRadioButton* const positions[] = {glowna->RBPolLG, glowna->RBPolPG, glowna->RBPolLD, glowna->RBPolPD,
                                           glowna->RBPolSR};
        positions[c.Position]->SetChecked(true);
        (c.Big ? glowna->RBDuzy : glowna->RBmaly)->SetChecked(true);
        glowna->CBImieniny->SetChecked(c.NameDays);
        glowna->BZapiszClick(glowna);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        // Each number is written as eight hexadecimal digits, so position 4 becomes dword:00000004
        // and an option that is on becomes dword:00000001. The names stay in the order in which a
        // first save adds them.
        EXPECT_EQ(ReadText(store_.Hive()),
                  SavedHive(Format("\"Scale\"=dword:%08x\n\"Kalendarz\"=dword:%08x\n\"Polozenie\"=dword:%08x\n"
                                   "\"Rozmiar\"=dword:%08x\n\"imieniny\"=dword:%08x\n",
                                   unsigned(c.Scale), unsigned(c.Calendar), unsigned(c.Position), unsigned(c.Big),
                                   unsigned(c.NameDays))));
        // The run option has no value in the settings file; the entry itself is the record. The
        // second case therefore also checks that unchecking the box deletes the entry made by the
        // first.
        EXPECT_EQ(fs::exists(store_.AutostartEntry()), c.Run);
    }

    // Saved options come back at the next start.
    glowna->RBPolPD->SetChecked(true);
    glowna->CBImieniny->SetChecked(true);
    glowna->BZapiszClick(glowna);
    Start();
    // The calendar is off and its panel disabled, yet the chosen place and the name days are
    // stored and restored all the same.
    EXPECT_EQ(Controls(), "run 0 scale 0 calendar 0 panel 0 highlight position PD size small names 1");
}

TEST_F(StoredOptions, SavingKeepsWhatTheProgramDoesNotKnowAndTheCaseOfEveryName)
{
    // The key already has the position in lower case and a value the program doesn't use, and
    // another key and comments surround it.
    const std::string before =
        "Windows Registry Editor Version 5.00\n\n; kept by hand\n[HKEY_CURRENT_USER\\Software\\Other]\n"
        "\"Colour\"=\"blue\"\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
        "\"polozenie\"=dword:00000003\n\"Extra\"=hex:00,01\n\n; the end\n";
    WriteText(store_.Hive(), before);
    Start();
    glowna->RBPolSR->SetChecked(true);
    glowna->BZapiszClick(glowna);
    // The position changes from 3 to 4 on its own line, under its old spelling. The four values
    // that were missing go after the last value of the key, before the blank line and the closing
    // comment, and the other key stays as it was.
    EXPECT_EQ(
        ReadText(store_.Hive()),
        "Windows Registry Editor Version 5.00\n\n; kept by hand\n[HKEY_CURRENT_USER\\Software\\Other]\n"
        "\"Colour\"=\"blue\"\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
        "\"polozenie\"=dword:00000004\n\"Extra\"=hex:00,01\n\"Scale\"=dword:00000000\n\"Kalendarz\"=dword:00000000\n"
        "\"Rozmiar\"=dword:00000000\n\"imieniny\"=dword:00000000\n\n; the end\n");
}

TEST_F(StoredOptions, AnAutostartFolderThatCannotBeWrittenCostsOneMessageAndTheOtherOptionsAreSaved)
{
    // A file where the autostart folder should be: no folder can be made there.
    WriteText(store_.AutostartFolder(), "not a folder");
    Start();
    EXPECT_FALSE(glowna->CBrun->Checked());
    glowna->CBrun->SetChecked(true);
    glowna->CBKalendarz->SetChecked(true);
    glowna->RBPolLD->SetChecked(true);
    glowna->BZapiszClick(glowna);
    // Only the autostart entry fails. The save goes on past it, so the settings file below has all
    // five values.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error write register value"});
    EXPECT_EQ(ReadText(store_.Hive()),
              SavedHive("\"Scale\"=dword:00000000\n\"Kalendarz\"=dword:00000001\n\"Polozenie\"=dword:00000002\n"
                        "\"Rozmiar\"=dword:00000000\n\"imieniny\"=dword:00000000\n"));
    Start();
    // The box follows the entry, which could not be made, so the choice from the failed save does
    // not come back.
    EXPECT_FALSE(glowna->CBrun->Checked());

    // Unchecked, with no entry to delete: nothing to do and nothing to say.
    glowna->BZapiszClick(glowna);
    // The second Start cleared the earlier message, so the empty list speaks for this save alone.
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// Whether the desktop entry runs the program at that path.
bool EntryRuns(const fs::path& entry, const std::string& program)
{
    // The line breaks on both sides make it a whole line: a key that merely ends in "Exec", or a
    // longer path that begins with this one, does not match.
    return ReadText(entry).find("\nExec=" + DesktopEntryExec(program) + "\n") != std::string::npos;
}

TEST_F(StoredOptions, TheAutostartEntryRunsThisProgramWhoseBackslashesTheStoreDoubles)
{
    Start();
    glowna->CBrun->SetChecked(true);
    glowna->BZapiszClick(glowna);
    EXPECT_TRUE(EntryRuns(store_.AutostartEntry(), ModuleFileName()));

    // A backslash is a character of a folder's name: the entry runs the program in "a\b", no other.
    glowna->WriteAutoRun("/home/a\\b\\c\\d/pulvane");
    // The C++ literals double the backslashes, so the path has three single ones, and the entry
    // must name exactly that path.
    EXPECT_TRUE(EntryRuns(store_.AutostartEntry(), "/home/a\\b\\c\\d/pulvane"));
    TRegistry run;
    run.SetRootKey(HKEY_LOCAL_MACHINE);
    // The false asks for the key to be opened only if it exists, so the check can't pass by
    // creating it.
    ASSERT_TRUE(run.OpenKey("Software\\Microsoft\\Windows\\CurrentVersion\\Run", false));
    // Read back through the registry, the same path has each of its three backslashes doubled, six
    // in all. A caller that compares this value with a real path has to allow for that.
    EXPECT_EQ(run.ReadString("pulvane"), "/home/a\\\\b\\\\c\\\\d/pulvane");
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // The pointer is null again after the save and after WriteAutoRun, so code outside such an
    // operation can't count on it.
    EXPECT_EQ(glowna->Registry, nullptr) << "the accessor lives only while an operation works";
}

}  // namespace
