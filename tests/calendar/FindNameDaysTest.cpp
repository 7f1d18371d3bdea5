#include "calendar/NameDays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

// A code is the day + 92, then the month + 92: ']' 1, '^' 2, '_' 3, 'b' 6, 'c' 7, 'h' 12, 'k' 15, 'l' 16,
// 'o' 19, 'y' 29.
constexpr std::array<std::string_view, 6> smallTable = {
    "Aaron|]c",        // 1 July
    "Abraham|l_kboh",  // 16 March, 15 June, 19 December
    "Cezary|c]",       // 7 January: the code of 1 July with its two characters swapped
    "Marek|y^]c",      // 29 February, then 1 July
    "]c",              // no separator, so no entry and no name
    "Zofia|]cl_",      // 1 July, then 16 March
};

struct LookupCase {
    const char* What;
    int Day;
    int Month;
    std::vector<AnsiString> Names;
};

TEST(FindNameDaysTest, ListsTheNamesOfADateInTableOrder)
{
    const LookupCase cases[] = {
        {"a date that no entry holds", 1, 1, {}},
        {"several entries, the code alone, last or first", 1, 7, {"Aaron", "Marek", "Zofia"}},
        {"the last of three codes", 19, 12, {"Abraham"}},
        {"29 February", 29, 2, {"Marek"}},
        {"the days around 29 February", 28, 2, {}},
        {"the days around 29 February", 1, 3, {}},
        {"the day in the first character, the month in the second", 7, 1, {"Cezary"}},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.What << ": " << c.Day << "." << c.Month);
        EXPECT_EQ(FindNameDays(c.Day, c.Month, smallTable), c.Names);
    }
}

TEST(FindNameDaysTest, FindsWellKnownNameDaysInTheBuiltInTable)
{
    const struct {
        AnsiString Name;
        int Day;
        int Month;
    } cases[] = {{"Mikołaj", 6, 12}, {"Jan", 24, 6}, {"Marcin", 11, 11}};
    for (const auto& c : cases) {
        const std::vector<AnsiString> names = FindNameDays(c.Day, c.Month);
        EXPECT_NE(std::ranges::find(names, c.Name), names.end()) << c.Name << ": " << testing::PrintToString(names);
    }
}

}  // namespace
