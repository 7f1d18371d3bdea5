#pragma once
#include <vector>

#include "calendar/generator/NameDayRecord.h"

// Checks the rules that span the entries, on records in the order of the data file: the names all
// different, at most 20 names on a date, exactly NameDayCount names, and every day of the year held by
// at least one. Throws NameDayDataError, naming the line where one line breaks the rule.
void CheckNameDayTable(const std::vector<NameDayRecord>& records);
