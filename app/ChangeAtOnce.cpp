#include "app/ChangeAtOnce.h"

#include "app/pulvane_c.h"
#include "platform/vcl/controls/Application.h"

int ChangeAtOnce(Tglowna& window)
{
    window.LoadPictures(window.ProgramFolder());
    if (window.NoPictureCanBeUsed())
        return 1;
    // The change the countdown makes when it runs out, without its pause: no one is watching the bar reach its
    // end. The desktop's refusal, or that there is none, is in the log already.
    try {
        return window.ChangeAutomatically() ? 0 : 1;
    } catch (const Exception& error) {
        Application->ShowException(error);
        return 1;
    }
}
