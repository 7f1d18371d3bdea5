#include "platform/win/SystemParametersInfo.h"

#include <exception>
#include <filesystem>

#include "platform/base/ProgramLog.h"
#include "platform/win/wallpaper/DesktopWallpaper.h"

bool SystemParametersInfoA(unsigned action, unsigned /*param*/, const AnsiString& file, unsigned /*flags*/)
{
    if (action != SPI_SETDESKWALLPAPER || file.empty())
        return false;
    // A system call answers with its result and never raises an error, whatever went wrong.
    try {
        return SetDesktopWallpaper(std::filesystem::absolute(file).string());
    } catch (const std::exception& error) {
        LogLine(std::string("the wallpaper was not set: ") + error.what());
        return false;
    }
}
