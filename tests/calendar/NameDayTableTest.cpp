/*
 * Checks the compiled-in name-day table from three sides. The entries are first taken apart to
 * verify their format and limits, then their order is compared with the generator's own comparison
 * and with hand-picked neighbours. Last, the data file is parsed afresh and each day's names are
 * compared with what the lookup returns, so a table that no longer matches its source fails here.
 */
#include "calendar/NameDays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "calendar/generator/NameDaySource.h"
#include "calendar/generator/NameOrder.h"

namespace {

// The result is a view into the entry, not a copy. Without a '|' the find gives npos and the whole
// entry comes back.
std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('|')); }

// Characters, not bytes: every byte of UTF-8 except a continuation byte begins a character.
std::size_t CharacterCount(std::string_view text)
{
    // "Łucja" has 6 bytes; the second byte of Ł is 0x81, and 0x81 & 0xC0 is 0x80, so 5 are
    // counted. The mask also makes the result the same whether char is signed or not.
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// A name that is not in the table records a failure and yields the table's size, so the calling
// test goes on with its other names.
std::size_t IndexOf(std::string_view name)
{
    const auto entry = std::ranges::find(NameDayTable, name, NameOf);
    EXPECT_NE(entry, NameDayTable.end()) << name;
    return static_cast<std::size_t>(entry - NameDayTable.begin());
}

TEST(NameDayTableTest, EveryEntryKeepsTheFormatAndTheLimits)
{
    using namespace std::chrono;
    std::set<std::string_view> names;
    std::map<std::string_view, int> namesOnCode;
    for (const std::string_view entry : NameDayTable) {
        SCOPED_TRACE(entry);
        // This must stop the test rather than just note the failure: with no '|' the name is the
        // whole entry, and substr at name.size() + 1 would throw.
        ASSERT_EQ(std::ranges::count(entry, '|'), 1);
        const std::string_view name = NameOf(entry);
        const std::string_view codes = entry.substr(name.size() + 1);
        EXPECT_TRUE(names.insert(name).second) << "the name stands twice";
        EXPECT_GE(CharacterCount(name), 3u);
        EXPECT_LE(CharacterCount(name), 16u);
        // An odd length would make codes[k + 1] below read past the last code.
        ASSERT_EQ(codes.size() % 2, 0u);
        EXPECT_GE(codes.size(), 2u);
        // 84 bytes are 42 dates of two bytes each.
        EXPECT_LE(codes.size(), 84u);

        // Codes stand for real days of a leap year, in the order of the year, so none stands twice.
        std::vector<year_month_day> dates;
        for (std::size_t k = 0; k < codes.size(); k += 2) {
            // The day's byte comes first, then the month's, each 92 above its number: 24 December
            // is 116 and 104, written "th". The highest day, 31, gives 123, one below '|', so a
            // code cannot hold the separator. The year 2024 is a leap year, which lets 29 February
            // pass.
            const year_month_day date{year{2024}, month{static_cast<unsigned>(codes[k + 1] - 92)},
                                      day{static_cast<unsigned>(codes[k] - 92)}};
            EXPECT_TRUE(date.ok()) << "code " << codes.substr(k, 2);
            dates.push_back(date);
            ++namesOnCode[codes.substr(k, 2)];
        }
        // Looks for a date that is not earlier than the one after it; finding none means the dates
        // strictly rise.
        EXPECT_TRUE(std::ranges::adjacent_find(dates, std::greater_equal{}) == dates.end());
    }
    EXPECT_EQ(namesOnCode.size(), 366u) << "every day of a leap year has names";
    for (const auto& [code, count] : namesOnCode)
        EXPECT_LE(count, 20) << "code " << code;
}

TEST(NameDayTableTest, NamesStandInTheTableOrder)
{
    for (std::size_t i = 1; i < NameDayTable.size(); ++i)
        EXPECT_TRUE(NameComesBefore(NameOf(NameDayTable[i - 1]), NameOf(NameDayTable[i])))
            << NameDayTable[i - 1] << " / " << NameDayTable[i];
}

TEST(NameDayTableTest, PolishLettersAreLeftOutOfTheOrder)
{
    // Each name stands between its neighbours as if its Polish letters were not there.
    const std::string_view neighbours[][3] = {
        {"Awita", "Łazarz", "Babilas"},
        {"Egidia", "Żegota", "Ekhard"},
        {"Kolumba", "Łękomir", "Konkordia"},
        {"Witalis", "Świętobor", "Witold"},
    };
    // Łazarz compares as "azarz", after "awita" and before "babilas". The places must be adjacent,
    // so a new name that sorts between two of these needs a change here.
    for (const auto& [before, name, after] : neighbours) {
        EXPECT_EQ(IndexOf(before) + 1, IndexOf(name)) << before << " / " << name;
        EXPECT_EQ(IndexOf(name) + 1, IndexOf(after)) << name << " / " << after;
    }
    EXPECT_LT(IndexOf("Błażej"), IndexOf("Balbin"));

    // Of two names that are the same without their Polish letters, the one with them comes first.
    const std::pair<std::string_view, std::string_view> twins[] = {
        {"Żanna", "Anna"},
        {"Żaneta", "Aneta"},
        {"Ścibor", "Cibor"},
    };
    for (const auto& [polish, plain] : twins)
        EXPECT_EQ(IndexOf(polish) + 1, IndexOf(plain)) << polish << " / " << plain;
}

TEST(NameDayTableTest, HoldsTheNameDaysOfTheDataFile)
{
    std::ifstream file(NAME_DAY_DATA, std::ios::binary);
    std::stringstream data;
    data << file.rdbuf();
    // Turns the file's dates by name into names by date, the direction in which the lookup is
    // asked.
    std::map<DayOfYear, std::vector<AnsiString>> namesOnDate;
    for (const NameDayRecord& record : ParseNameDays(data.str())) {
        for (const DayOfYear date : record.Dates)
            namesOnDate[date].push_back(record.Name);
    }
    // With 366 dates present, the loop below asks about each day of a leap year.
    ASSERT_EQ(namesOnDate.size(), 366u);

    for (auto& [date, expected] : namesOnDate) {
        SCOPED_TRACE(FormatDate(date));
        // Both lists are sorted first, so the order of names within a day is not tested here.
        std::vector<AnsiString> found = FindNameDays(date.Day, date.Month);
        std::ranges::sort(found);
        std::ranges::sort(expected);
        EXPECT_EQ(found, expected);
    }
}

}  // namespace
