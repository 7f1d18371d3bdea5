#include "calendar/generator/NameDayTableRules.h"

#include <map>
#include <string_view>

#include "calendar/NameDayFormat.h"

namespace {

constexpr int maxNamesOnDate = 20;

}  // namespace

void CheckNameDayTable(const std::vector<NameDayRecord>& records)
{
    // The keys only view the records' own strings, so the records must stay unchanged while this
    // map lives.
    std::map<std::string_view, int> lineOfName;
    std::map<DayOfYear, int> namesOnDate;
    for (const NameDayRecord& record : records) {
        if (const auto [first, added] = lineOfName.emplace(record.Name, record.Line); !added)
            throw NameDayDataError(record.Line, "the name \"" + record.Name + "\" stands on line " +
                                                    std::to_string(first->second) + " too; names are all different");
        for (const DayOfYear date : record.Dates) {
            // The count rises before the test, so the 20th name on a date passes and the 21st
            // throws. A date repeated within one record counts each time.
            if (++namesOnDate[date] > maxNamesOnDate)
                throw NameDayDataError(record.Line, "more than " + std::to_string(maxNamesOnDate) + " names on " +
                                                        FormatDate(date) + "; a date has at most " +
                                                        std::to_string(maxNamesOnDate));
        }
    }
    if (records.size() != NameDayCount)
        throw NameDayDataError(0, std::to_string(records.size()) + " names; the table holds exactly " +
                                      std::to_string(NameDayCount));

    std::string missing;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const DayOfYear date{.Month = month, .Day = day};
            // Every month is tried up to 31, so IsDayOfYear has to drop days such as 30.02 before
            // they are reported as missing.
            if (IsDayOfYear(date) && !namesOnDate.contains(date))
                missing += (missing.empty() ? "" : ", ") + FormatDate(date);
        }
    }
    if (!missing.empty())
        throw NameDayDataError(0, "no name on " + missing + "; every day of the year, 29.02 included, needs one");
}
