/*
 * Feeds text to the name-day parser and checks both what it accepts and how it refuses. One test
 * reads three good lines and compares the resulting names, dates and line numbers. The other runs
 * a table of broken inputs, each with the line and the exact message the parser must report, so
 * rewording a message in the parser means changing this table too.
 */
#include "calendar/generator/NameDaySource.h"

#include <gtest/gtest.h>

#include "tests/calendar/NameDayDataErrorExpectation.h"

namespace {

// "01.01 02.01 ..." : the first count days of the year.
std::string FirstDays(int count)
{
    std::string dates;
    for (int i = 0; i < count; ++i) {
        // With i counted from 0, i = 30 gives 31 January, i = 31 gives 1 February and i = 41 gives
        // 11 February. February is the last month it knows, so count must not pass 60, which ends
        // at 29 February.
        const DayOfYear date = i < 31 ? DayOfYear{.Month = 1, .Day = i + 1} : DayOfYear{.Month = 2, .Day = i - 30};
        dates += (dates.empty() ? "" : " ") + FormatDate(date);
    }
    return dates;
}

TEST(NameDaySourceTest, ReadsNamesDatesAndLines)
{
    // The last line has no newline and must still be read. Its 42 dates are the most a name may
    // have, just as the second name has the most letters allowed.
    const std::string data = "Ewa\t24.12 29.02\n"
                             "Świętosławąćęłńó\t13.12\n"
                             "Łucja\t" +
                             FirstDays(42);
    const std::vector<NameDayRecord> records = ParseNameDays(data);

    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Name, "Ewa");
    // The dates keep the order of the text, 24 December before 29 February: parsing does not sort
    // them.
    EXPECT_EQ(records[0].Dates, (std::vector<DayOfYear>{{.Month = 12, .Day = 24}, {.Month = 2, .Day = 29}}));
    EXPECT_EQ(records[1].Name, "Świętosławąćęłńó") << "sixteen letters in 23 bytes";
    EXPECT_EQ(records[1].Line, 2);
    EXPECT_EQ(records[2].Name, "Łucja");
    EXPECT_EQ(records[2].Dates.size(), 42u);
    EXPECT_EQ(records[2].Dates.back(), (DayOfYear{.Month = 2, .Day = 11}));
    EXPECT_EQ(records[2].Line, 3);
}

// One broken input: What labels it in a failure's trace, and Line counts from 1.
struct Fault {
    const char* What;
    std::string Data;
    int Line;
    const char* Message;
};

TEST(NameDaySourceTest, StopsAtTheFirstLineThatBreaksARule)
{
    const Fault faults[] = {
        {"no tab", "Anna 01.01\n", 1, "expected a name, one tab and the dates"},
        {"two tabs", "Anna\t01.01\t02.02\n", 1, "expected a name, one tab and the dates"},
        {"an empty line", "Anna\t01.01\n\nEwa\t24.12\n", 2, "expected a name, one tab and the dates"},
        {"the table's separator in a name", "An|na\t01.01\n", 1,
         "the name \"An|na\" holds a character that is not a letter"},
        {"two words", "Jan Chrzciciel\t24.06\n", 1,
         "the name \"Jan Chrzciciel\" holds a character that is not a letter"},
        {"a letter beyond the Polish alphabet", "Renée\t01.01\n", 1,
         "the name \"Renée\" holds a character that is not a letter"},
        {"half a Polish letter", "Ann\xC5\t01.01\n", 1, "the name \"Ann\xC5\" holds a character that is not a letter"},
        {"two letters", "Ewa\t24.12\nAl\t01.01\n", 2, "the name \"Al\" has 2 letters; a name has 3 to 16"},
        {"seventeen letters", "Abcdefghijklmnopq\t01.01\n", 1,
         "the name \"Abcdefghijklmnopq\" has 17 letters; a name has 3 to 16"},
        {"seventeen letters, some Polish", "Świętosławąćęłńóś\t01.01\n", 1,
         "the name \"Świętosławąćęłńóś\" has 17 letters; a name has 3 to 16"},
        {"a small initial", "anna\t01.01\n", 1, "the name \"anna\" does not begin with a capital letter"},
        {"a small Polish initial", "łucja\t13.12\n", 1, "the name \"łucja\" does not begin with a capital letter"},
        {"no dates", "Anna\t\n", 1, "no dates; a name has 1 to 42"},
        {"43 dates", "Anna\t" + FirstDays(43) + "\n", 1, "43 dates; a name has 1 to 42"},
        {"one digit", "Anna\t1.01\n", 1, "\"1.01\" is not a date written DD.MM"},
        {"a dash", "Anna\t01-01\n", 1, "\"01-01\" is not a date written DD.MM"},
        {"a comma between dates", "Anna\t01.01,02.02\n", 1, "\"01.01,02.02\" is not a date written DD.MM"},
        {"a carriage return", "Anna\t01.01\r\n", 1, "\"01.01\r\" is not a date written DD.MM"},
        {"two spaces", "Anna\t01.01  02.02\n", 1, "the dates are not separated by single spaces"},
        {"a space at the end", "Anna\t01.01 \n", 1, "the dates are not separated by single spaces"},
        {"30 February", "Anna\t30.02\n", 1, "30.02 is not a day of the year"},
        {"31 April", "Anna\t31.04\n", 1, "31.04 is not a day of the year"},
        {"day 0", "Anna\t00.01\n", 1, "00.01 is not a day of the year"},
        {"day 32", "Anna\t32.01\n", 1, "32.01 is not a day of the year"},
        {"month 0", "Anna\t01.00\n", 1, "01.00 is not a day of the year"},
        {"month 13", "Anna\t01.13\n", 1, "01.13 is not a day of the year"},
        {"a date twice", "Anna\t01.01 02.02 01.01\n", 1, "01.01 stands twice; a name holds each date once"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.What);
        // The parse is handed over as a callable so that it runs, and fails, inside the helper
        // that checks the line and the message.
        ExpectNameDayDataError([&] { ParseNameDays(fault.Data); }, fault.Line, fault.Message);
    }
}

}  // namespace
