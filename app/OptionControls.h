#pragma once
#include <array>

#include "app/pulvane_c.h"
#include "calendar/CalendarOptions.h"

// The calendar's place buttons and the places they stand for. A button's index here is the place's code in
// the settings store.
struct PlaceButton {
    TRadioButton* Tglowna::*Button;
    CalendarPlace Place;
};
inline constexpr std::array<PlaceButton, 5> PlaceButtons{{
    {&Tglowna::RBPolLG, CalendarPlace::TopLeft},
    {&Tglowna::RBPolPG, CalendarPlace::TopRight},
    {&Tglowna::RBPolLD, CalendarPlace::BottomLeft},
    {&Tglowna::RBPolPD, CalendarPlace::BottomRight},
    {&Tglowna::RBPolSR, CalendarPlace::Centre},
}};

// The calendar's options as the window's controls show them at this moment, saved or not.
CalendarOptions CalendarOptionsOf(const Tglowna& window);

// Draws onto the bitmap the calendar that the window's options ask for.
void DrawCalendar(Tglowna* window, TBitmap* bitmap);
