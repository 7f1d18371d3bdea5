#include "calendar/generator/NameOrder.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "calendar/generator/PolishLetters.h"
#include "platform/base/AsciiCase.h"

namespace {

struct OrderKey {
    std::string PlainLetters;  // lower case, Polish letters left out
    bool Plain = true;         // holds no Polish letter
};

OrderKey KeyOf(std::string_view name)
{
    OrderKey key;
    for (std::size_t at = 0; at < name.size();) {
        if (const std::size_t length = PolishLetterLength(name.substr(at))) {
            key.Plain = false;
            at += length;
        } else {
            key.PlainLetters += AsciiLower(name[at]);
            ++at;
        }
    }
    return key;
}

}  // namespace

bool NameComesBefore(std::string_view first, std::string_view second)
{
    const OrderKey firstKey = KeyOf(first);
    const OrderKey secondKey = KeyOf(second);
    // The names themselves settle what the rule leaves equal, so the order is the same on every build.
    return std::tie(firstKey.PlainLetters, firstKey.Plain, first) <
           std::tie(secondKey.PlainLetters, secondKey.Plain, second);
}

void OrderNameDays(std::vector<NameDayRecord>& records)
{
    std::ranges::sort(records, NameComesBefore, &NameDayRecord::Name);
    for (NameDayRecord& record : records)
        std::ranges::sort(record.Dates);
}
