#pragma once
#include "calendar/CalendarLayout.h"

// What the calendar shows and where: the main window's calendar options at the moment of drawing, saved or
// not. The defaults are the window's own.
struct CalendarOptions {
    bool ShowCalendar = false;
    bool ShowNameDays = false;
    CalendarPlace Place = CalendarPlace::TopRight;
    CalendarSize Size = CalendarSize::Small;
};
