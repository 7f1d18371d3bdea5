/*
 * Passes one vector of records through each step; checking before ordering makes errors follow the
 * data file's line order.
 */
#include "GenerateNameDayTable.h"

#include "NameDaySource.h"
#include "NameDayTableRules.h"
#include "NameDayTableWriter.h"
#include "NameOrder.h"

std::string GenerateNameDayTable(std::string_view data)
{
    std::vector<NameDayRecord> records = ParseNameDays(data);
    CheckNameDayTable(records);
    OrderNameDays(records);
    return WriteNameDayTable(records);
}
