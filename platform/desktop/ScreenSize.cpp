/*
 * Takes the pixel size from the front of SessionMonitors, the primary.
 */
#include "platform/desktop/ScreenSize.h"

#include "platform/desktop/Monitors.h"

backend::ScreenSize PrimaryScreenSize()
{
    const Monitor primary = SessionMonitors().front();
    return {primary.Place.Width, primary.Place.Height};
}
