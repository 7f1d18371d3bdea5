#pragma once
#include <string>
#include <vector>

#include "calendar/generator/NameDayRecord.h"

// The C++ source that defines NameDayTable with the records in the order given: each entry the name, the
// separator and the two-character codes of its dates, as calendar/NameDayFormat.h says.
std::string WriteNameDayTable(const std::vector<NameDayRecord>& records);
