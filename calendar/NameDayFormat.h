#pragma once
#include <cstddef>

// How an entry of the name-day table is written: a first name (UTF-8), the separator, then one
// two-character code per name day. A code's first byte is the day + DateCodeOffset, its second the month
// + DateCodeOffset, so days 1..31 and months 1..12 become bytes 93..123: plain ASCII, one code is exactly
// two bytes of the UTF-8 text, and no byte of a Polish letter (all above 127) can pass for one.
inline constexpr std::size_t NameDayCount = 1418;
inline constexpr char NameDaySeparator = '|';
inline constexpr int DateCodeOffset = 92;
