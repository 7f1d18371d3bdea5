#include "app/ChangeAtOnce.h"

#include "app/pulvane_c.h"
#include "platform/vcl/controls/Application.h"

int ChangeAtOnce(Tglowna& window)
{
    window.LoadPictures(window.ProgramFolder());
    if (window.NoPictureCanBeUsed())
        return 1;
    // The countdown's last tick, which changes the wallpaper and closes the window.
    window.SecondsLeft = 0;
    try {
        window.zamykaczTimer(&window);
    } catch (const Exception& error) {
        Application->ShowException(error);
        return 1;
    }
    return 0;
}
