#pragma once
#include "platform/base/DateUtils.h"
#include "platform/base/SysUtils.h"

// The weekday's Polish name, Monday = 1 to Sunday = 7.
AnsiString WeekdayName(int mondayFirstWeekday);

// The month's Polish name in the genitive, as a date is written: 1 "Stycznia" to 12 "Grudnia".
AnsiString MonthName(int month);

// The line that names the date above the calendar, such as "Piątek, 17 Września 2004r".
AnsiString DateLine(TDateTime date);
