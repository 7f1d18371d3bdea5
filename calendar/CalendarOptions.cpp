/*
 * Looks up a window's controls by component name and copies their checked state into a fresh
 * CalendarOptions. A radio button that is not selected changes nothing.
 */
#include "CalendarOptions.h"

#include "platform/vcl/FormLoader.h"
#include "platform/vcl/StdCtrls.h"

namespace {

struct PlaceButton {
    const char* Name;
    CalendarPlace Place;
};

constexpr PlaceButton PlaceButtons[] = {
    {"RBPolPG", CalendarPlace::TopRight},    {"RBPolLG", CalendarPlace::TopLeft},
    {"RBPolPD", CalendarPlace::BottomRight}, {"RBPolLD", CalendarPlace::BottomLeft},
    {"RBPolSR", CalendarPlace::Centre},
};

template <class Button>
bool IsChecked(const TComponent& window, const char* name)
{
    // The name must be that of a Button in the window, since the result is used here without a
    // test.
    return FindComponent<Button>(window, name)->Checked();
}

}  // namespace

CalendarOptions ReadCalendarOptions(const TComponent& window)
{
    CalendarOptions options;
    options.ShowCalendar = IsChecked<TCheckBox>(window, "CBKalendarz");
    options.ShowNameDays = IsChecked<TCheckBox>(window, "CBImieniny");
    // One button of each group is always selected; should none be, the window's own defaults hold.
    for (const PlaceButton& button : PlaceButtons) {
        if (IsChecked<TRadioButton>(window, button.Name)) {
            options.Place = button.Place;
            break;
        }
    }
    // Only the big size has to be asked for: with "RBDuzy" unchecked, Size keeps its default,
    // Small.
    if (IsChecked<TRadioButton>(window, "RBDuzy"))
        options.Size = CalendarSize::Big;
    return options;
}
