/*
 * Reads tab-separated text into records in one pass, going from the whole text to lines, then to a
 * name and its dates. ParseNameDays numbers the lines from 1 and hands the number down, so that
 * each error can tell where it arose. Nothing is repaired or skipped: the first broken rule
 * throws, and the records gathered so far are dropped. Rules that span several lines, such as a
 * name given twice, are not checked here.
 */
#include "calendar/generator/NameDaySource.h"

#include <algorithm>

#include "calendar/generator/PolishLetters.h"

namespace {

constexpr std::size_t minNameLetters = 3;
constexpr std::size_t maxNameLetters = 16;
constexpr std::size_t maxDates = 42;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Names are counted in letters, not in bytes: a Polish letter is two bytes of UTF-8.
void CheckName(std::string_view name, int line)
{
    std::size_t letters = 0;
    for (std::size_t at = 0; at < name.size(); ++letters) {
        // A length of 0 means that no letter starts here; throwing on it also keeps the loop from
        // standing still.
        const std::size_t length = IsAsciiLetter(name[at]) ? 1 : PolishLetterLength(name.substr(at));
        if (length == 0)
            throw NameDayDataError(line, "the name " + Quoted(name) + " holds a character that is not a letter");
        at += length;
    }
    // An empty name skips the loop and is refused here with 0 letters, so name[0] below always
    // exists.
    if (letters < minNameLetters || letters > maxNameLetters)
        throw NameDayDataError(line, "the name " + Quoted(name) + " has " + std::to_string(letters) +
                                         " letters; a name has " + std::to_string(minNameLetters) + " to " +
                                         std::to_string(maxNameLetters));
    if (!(name[0] >= 'A' && name[0] <= 'Z') && !StartsWithCapitalPolishLetter(name))
        throw NameDayDataError(line, "the name " + Quoted(name) + " does not begin with a capital letter");
}

DayOfYear ParseDate(std::string_view text, int line)
{
    if (text.empty())
        throw NameDayDataError(line, "the dates are not separated by single spaces");
    if (text.size() != 5 || !IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != '.' || !IsDigit(text[3]) ||
        !IsDigit(text[4]))
        throw NameDayDataError(line, Quoted(text) + " is not a date written DD.MM");
    // Relies on the check above for five characters with digits in these places: in "17.09",
    // number(0) gives 17 and number(3) gives 9.
    const auto number = [text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const DayOfYear date{.Month = number(3), .Day = number(0)};
    if (!IsDayOfYear(date))
        throw NameDayDataError(line, std::string(text) + " is not a day of the year");
    return date;
}

std::vector<DayOfYear> ParseDates(std::string_view text, int line)
{
    if (text.empty())
        throw NameDayDataError(line, "no dates; a name has 1 to " + std::to_string(maxDates));
    std::vector<DayOfYear> dates;
    // With `<=`, a space at the end yields one more, empty date, which ParseDate refuses as it
    // does for two spaces in a row. After a proper last date, start is text.size() + 1 and the
    // loop ends.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const DayOfYear date = ParseDate(text.substr(start, end - start), line);
        if (std::ranges::find(dates, date) != dates.end())
            throw NameDayDataError(line, FormatDate(date) + " stands twice; a name holds each date once");
        dates.push_back(date);
        start = end + 1;
    }
    if (dates.size() > maxDates)
        throw NameDayDataError(line,
                               std::to_string(dates.size()) + " dates; a name has 1 to " + std::to_string(maxDates));
    return dates;
}

NameDayRecord ParseLine(std::string_view text, int line)
{
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos || text.find('\t', tab + 1) != std::string_view::npos)
        throw NameDayDataError(line, "expected a name, one tab and the dates");
    const std::string_view name = text.substr(0, tab);
    CheckName(name, line);
    return {.Name = std::string(name), .Dates = ParseDates(text.substr(tab + 1), line), .Line = line};
}

}  // namespace

std::vector<NameDayRecord> ParseNameDays(std::string_view text)
{
    std::vector<NameDayRecord> records;
    int line = 1;
    // The last line may or may not end with a line break.
    for (std::size_t start = 0; start < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // A blank line has no tab, so ParseLine throws. A carriage return stays in the line and
        // makes its last date six characters long, which ParseDate refuses.
        records.push_back(ParseLine(text.substr(start, end - start), line));
        start = end + 1;
    }
    return records;
}
