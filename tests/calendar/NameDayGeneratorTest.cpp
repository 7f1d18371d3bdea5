/*
 * Feeds the name-day table generator a made-up data file that it must accept, then breaks one rule
 * at a time and expects a particular line and message in the error. Each case edits a fresh set of
 * valid lines, which are then joined into one text. The writer is tested separately on four
 * records, so its output can be checked without a full table.
 */
#include "calendar/generator/GenerateNameDayTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "calendar/generator/NameDayTableWriter.h"
#include "tests/calendar/NameDayDataErrorExpectation.h"

namespace {

// A valid data file: 1418 made-up names of four letters, name i on the i-th day of a leap year counted
// round and round, so that every day has three or four names. Line i + 1 holds name i.
std::vector<std::string> ValidLines()
{
    using namespace std::chrono;
    std::vector<std::string> days;
    for (unsigned m = 1; m <= 12; ++m) {
        for (unsigned d = 1; d <= 31; ++d) {
            // ok() drops dates such as 30 February; the year must be a leap year for 29.02 to stay
            // in, which gives 366 days.
            if (year_month_day{year{2024}, month{m}, day{d}}.ok())
                days.push_back(FormatDate({.Month = static_cast<int>(m), .Day = static_cast<int>(d)}));
        }
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < 1418; ++i) {
        // The last three letters are i written in base 26, so no two names are equal: i = 1 gives
        // "Naab" and i = 1417 gives "Nccn".
        const std::string name = {'N', static_cast<char>('a' + i / 676), static_cast<char>('a' + i / 26 % 26),
                                  static_cast<char>('a' + i % 26)};
        lines.push_back(name + "\t" + days[i % days.size()]);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string data;
    for (const std::string& line : lines)
        data += line + "\n";
    return data;
}

void ReplaceDate(std::vector<std::string>& lines, const std::string& date, const std::string& by)
{
    for (std::string& line : lines) {
        if (line.ends_with(date))
            line.replace(line.size() - date.size(), date.size(), by);
    }
}

TEST(NameDayGeneratorTest, AcceptsAValidTable) { EXPECT_NO_THROW(GenerateNameDayTable(Joined(ValidLines()))); }

TEST(NameDayGeneratorTest, StopsAtARuleOfTheWholeTable)
{
    const struct {
        const char* What;
        std::function<void(std::vector<std::string>&)> Change;
        int Line;
        const char* Message;
    } faults[] = {
        {"a name too few", [](auto& lines) { lines.pop_back(); }, 0, "1417 names; the table holds exactly 1418"},
        {"a name too many", [](auto& lines) { lines.push_back("Zenon\t23.12"); }, 0,
         "1419 names; the table holds exactly 1418"},
        {"a name twice", [](auto& lines) { lines[5] = "Naab\t01.01"; }, 6,
         "the name \"Naab\" stands on line 2 too; names are all different"},
        {"21 names on a date",
         [](auto& lines) {
             for (std::size_t i = 1; i <= 20; ++i)
                 lines[i] += " 01.01";
         },
         21, "more than 20 names on 01.01; a date has at most 20"},
        {"days without a name",
         [](auto& lines) {
             // The names move to a neighbouring day, so the count stays 1418 and no date passes
             // 20: 01.03 ends up with eight names and 30.12 with six.
             ReplaceDate(lines, "29.02", "01.03");
             ReplaceDate(lines, "31.12", "30.12");
         },
         0, "no name on 29.02, 31.12; every day of the year, 29.02 included, needs one"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.What);
        std::vector<std::string> lines = ValidLines();
        fault.Change(lines);
        ExpectNameDayDataError([&] { GenerateNameDayTable(Joined(lines)); }, fault.Line, fault.Message);
    }
}

TEST(NameDayGeneratorTest, WritesEachEntryAsNameSeparatorAndDateCodes)
{
    // In the expected codes the day comes before the month, each with 92 added: 31 December gives
    // 123 and 104, the characters '{' and 'h'.
    const std::vector<NameDayRecord> records = {
        {.Name = "Aaron", .Dates = {{.Month = 7, .Day = 1}}},
        {.Name = "Abraham", .Dates = {{.Month = 3, .Day = 16}, {.Month = 6, .Day = 15}, {.Month = 12, .Day = 19}}},
        {.Name = "Zygmunt", .Dates = {{.Month = 5, .Day = 2}}},
        {.Name = "Łazarz", .Dates = {{.Month = 2, .Day = 11}, {.Month = 12, .Day = 31}}},
    };
    const std::string source = WriteNameDayTable(records);

    // The Polish letter's UTF-8 bytes are written as octal escapes.
    const char* entries[] = {"Aaron|]c", "Abraham|l_kboh", "Zygmunt|^a", R"(\305\201azarz|g^{h)"};
    std::size_t previous = 0;
    for (const std::string entry : entries) {
        const std::size_t at = source.find("    \"" + entry + "\",\n");
        ASSERT_NE(at, std::string::npos) << entry << " in\n" << source;
        EXPECT_GT(at, previous) << entry << " keeps its place";
        previous = at;
    }
}

}  // namespace
