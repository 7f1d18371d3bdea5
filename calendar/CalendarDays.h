#pragma once
#include "platform/base/DateUtils.h"

// The weekday numbered from Monday = 1 to Sunday = 7, as the calendar's columns run.
int MondayFirstWeekday(TDateTime date);

// Whether the calendar prints the day in red: every Sunday, and Poland's public holidays of the date's own
// year, the feasts that follow Easter worked out for that year. Saturdays are working days on the calendar.
bool IsRedDay(TDateTime date);
