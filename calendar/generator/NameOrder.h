#pragma once
#include <string_view>
#include <vector>

#include "calendar/generator/NameDayRecord.h"

// The table's order of names: compared without regard to case and with the Polish letters left out, so
// "Łazarz" stands among the names in A and "Błażej" before "Balbin"; of two names equal that way, the one
// with Polish letters comes first ("Żanna" before "Anna").
bool NameComesBefore(std::string_view first, std::string_view second);

// Puts the records in the table's order, and each record's dates in the order of the year.
void OrderNameDays(std::vector<NameDayRecord>& records);
