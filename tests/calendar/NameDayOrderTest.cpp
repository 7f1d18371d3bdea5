/*
 * Checks the order of name-day records at two levels. The first test asks the comparison about
 * single pairs of names; the second sorts a whole list and expects the names to follow that same
 * comparison, with each name's dates in the order of the year.
 */
#include "calendar/generator/NameOrder.h"

#include <gtest/gtest.h>

namespace {

TEST(NameDayOrderTest, ComparesWithoutCaseAndWithoutPolishLetters)
{
    const std::pair<std::string_view, std::string_view> inOrder[] = {
        {"Błażej", "Balbin"},  // "baej" before "balbin"
        {"Ada", "Łazarz"},    {"Łazarz", "Bogdan"}, {"adam", "Zenon"},
        {"Ada", "adam"},      {"Żanna", "Anna"},  // equal without Polish letters: the Polish one first
        {"Ścibor", "Cibor"},
    };
    // A sort needs a strict order, so each pair is asked both ways and its first name is also
    // compared with itself: "less or equal" would fail here.
    for (const auto& [first, second] : inOrder) {
        EXPECT_TRUE(NameComesBefore(first, second)) << first << " / " << second;
        EXPECT_FALSE(NameComesBefore(second, first)) << second << " / " << first;
        EXPECT_FALSE(NameComesBefore(first, first)) << first;
    }
}

TEST(NameDayOrderTest, OrdersTheNamesAndTheDatesOfEachName)
{
    std::vector<NameDayRecord> records = {
        {.Name = "Balbin", .Dates = {{.Month = 12, .Day = 21}}},
        {.Name = "Anna", .Dates = {{.Month = 7, .Day = 26}}},
        {.Name = "Błażej", .Dates = {{.Month = 11, .Day = 29}, {.Month = 2, .Day = 3}, {.Month = 2, .Day = 1}}},
        {.Name = "Żanna", .Dates = {{.Month = 8, .Day = 17}, {.Month = 5, .Day = 30}}},
    };
    OrderNameDays(records);

    std::vector<std::string> names;
    for (const NameDayRecord& record : records)
        names.push_back(record.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Żanna", "Anna", "Błażej", "Balbin"}));
    // Indexes are places after the sort: 0 is Żanna, 2 is Błażej, whose 29.11, 3.02, 1.02 show
    // that the month counts before the day.
    EXPECT_EQ(records[0].Dates, (std::vector<DayOfYear>{{.Month = 5, .Day = 30}, {.Month = 8, .Day = 17}}));
    EXPECT_EQ(records[2].Dates,
              (std::vector<DayOfYear>{{.Month = 2, .Day = 1}, {.Month = 2, .Day = 3}, {.Month = 11, .Day = 29}}));
}

}  // namespace
