/*
 * Passes one vector of records through parsing, checking, ordering and writing, so an exception on
 * the way leaves the caller without any source text.
 */
#include "calendar/generator/GenerateNameDayTable.h"

#include "calendar/generator/NameDaySource.h"
#include "calendar/generator/NameDayTableRules.h"
#include "calendar/generator/NameDayTableWriter.h"
#include "calendar/generator/NameOrder.h"

std::string GenerateNameDayTable(std::string_view data)
{
    std::vector<NameDayRecord> records = ParseNameDays(data);
    CheckNameDayTable(records);
    OrderNameDays(records);
    return WriteNameDayTable(records);
}
