/*
 * Checks the action first, so a refused one never reaches SetDesktopWallpaper.
 */
#include "platform/win/SystemParametersInfo.h"

#include "platform/desktop/DesktopWallpaper.h"

bool SystemParametersInfoA(unsigned action, unsigned /*param*/, const AnsiString& file, unsigned /*flags*/)
{
    return action == SPI_SETDESKWALLPAPER && SetDesktopWallpaper(file);
}
