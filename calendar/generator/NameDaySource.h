#pragma once
#include <string_view>
#include <vector>

#include "calendar/generator/NameDayRecord.h"

// Reads the name-day data: one line per first name, the name, a tab, then its name days as DD.MM separated
// by single spaces. Throws NameDayDataError at the first line that breaks a rule of a single entry: a
// name of 3 to 16 letters with a capital initial, 1 to 42 dates, each a day of the year, none twice.
std::vector<NameDayRecord> ParseNameDays(std::string_view text);
