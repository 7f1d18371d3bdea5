#include "app/ChangeAtOnce.h"

#include "app/pulvane_c.h"
#include "catalogue/Catalogue.h"
#include "platform/base/ProgramLog.h"
#include "platform/vcl/controls/Application.h"

int ChangeAtOnce(Tglowna& window)
{
    const AnsiString folder = window.ProgramFolder();
    window.LoadPictures(folder);
    if (DecodedPictures(*window.Pictures).empty()) {
        // A folder without pictures was named by the catalogue already.
        if (!window.Pictures->empty())
            LogLine("no picture in " + folder + " can be read: the wallpaper stays as it was");
        return 1;
    }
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
