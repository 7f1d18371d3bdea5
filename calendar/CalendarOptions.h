#pragma once
#include "CalendarLayout.h"

class TComponent;

// The main window's calendar options, as its controls show them at the moment of drawing, saved or not.
struct CalendarOptions {
    bool ShowCalendar = false;
    bool ShowNameDays = false;
    CalendarPlace Place = CalendarPlace::TopRight;
    CalendarSize Size = CalendarSize::Small;
};

// Reads the options from the window's controls, found by name: the check boxes "CBKalendarz" and
// "CBImieniny", the place buttons "RBPolLG", "RBPolPG", "RBPolSR", "RBPolPD", "RBPolLD", and "RBDuzy" for
// the big size (its partner "RBmaly" selects the small one). Raises Exception when one is missing.
CalendarOptions ReadCalendarOptions(const TComponent& window);
