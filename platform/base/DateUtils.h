#pragma once

// A date and time as the framework counts it: days since 1899-12-30 00:00 in the whole part, the time of
// day in the fraction. Adding 1.0 moves on by one day.
using TDateTime = double;

// The local date and time on the program's clock (platform/base/Clock.h), in the time zone that the
// TZ environment variable or the system sets.
TDateTime Now();
// Today's local date: Now() at midnight.
TDateTime Date();

// The date of a day of the Gregorian calendar; raises Exception for a day that does not exist (month 13,
// 31 April, 29 February in a common year) or a year outside 1 to 9999.
TDateTime EncodeDate(int year, int month, int day);
// Splits the date's day into year, month (1 to 12) and day (1 to 31). The day is the whole part counted
// towards zero, as the framework does for dates before 1899-12-30, where the fraction is the time of day.
void DecodeDate(TDateTime date, int& year, int& month, int& day);
// The day of the week, Sunday = 1 to Saturday = 7.
int DayOfWeek(TDateTime date);
