#pragma once
#include <string>
#include <string_view>

// Turns the text of the name-day data file into the C++ source of NameDayTable: reads it, checks every
// rule of the table, puts the names in the table's order and writes them out. Throws NameDayDataError at
// the first rule the data breaks.
std::string GenerateNameDayTable(std::string_view data);
