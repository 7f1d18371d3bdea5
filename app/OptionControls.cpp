#include "app/OptionControls.h"

#include "calendar/DrawCalendar.h"

CalendarOptions CalendarOptionsOf(const Tglowna& window)
{
    CalendarOptions options;
    options.ShowCalendar = window.CBKalendarz->Checked();
    options.ShowNameDays = window.CBImieniny->Checked();
    // One button of each group is always selected; should none be, the window's own defaults hold.
    for (const PlaceButton& button : PlaceButtons) {
        if ((window.*button.Button)->Checked()) {
            options.Place = button.Place;
            break;
        }
    }
    if (window.RBDuzy->Checked())
        options.Size = CalendarSize::Big;
    return options;
}

void DrawCalendar(Tglowna* window, TBitmap* bitmap) { DrawCalendar(*bitmap, CalendarOptionsOf(*window)); }
