#include "calendar/NameDays.h"

std::vector<AnsiString> FindNameDays(int day, int month) { return FindNameDays(day, month, NameDayTable); }

std::vector<AnsiString> FindNameDays(int day, int month, std::span<const std::string_view> table)
{
    // Every entry is looked at, in turn, so the names come out in table order.
    std::vector<AnsiString> names;
    for (const std::string_view entry : table) {
        const std::size_t separator = entry.find(NameDaySeparator);
        if (separator == std::string_view::npos)
            continue;
        const std::string_view name = entry.substr(0, separator);
        const std::string_view codes = entry.substr(separator + 1);
        // Bytes are read as signed, so one above 127 never stands for a day or a month; an odd byte left
        // at the end is no code.
        for (std::size_t k = 0; k + 1 < codes.size(); k += 2) {
            if (static_cast<signed char>(codes[k]) - DateCodeOffset == day &&
                static_cast<signed char>(codes[k + 1]) - DateCodeOffset == month)
                names.emplace_back(name);
        }
    }
    return names;
}
