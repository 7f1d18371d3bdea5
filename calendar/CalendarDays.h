#pragma once
#include "platform/vcl/DateUtils.h"

// The weekday numbered from Monday = 1 to Sunday = 7, as the calendar's columns run.
int MondayFirstWeekday(TDateTime date);

// Whether the calendar prints the day in red: every Sunday, and the holidays that fall on the same date
// every year. Movable feasts are not worked out.
bool IsRedDay(TDateTime date);
