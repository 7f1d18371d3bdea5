#pragma once
#include <optional>
#include <string>
#include <vector>

class TBitmap;

// The copies of the wallpaper that desktops read themselves live in the user's data folder,
// $XDG_DATA_HOME/pulvane (~/.local/share/pulvane by default), where no cache cleaner takes the picture a
// desktop shows: they are made again from "tapeta.bmp" at every change, and the program's own folder keeps
// only its pictures and "tapeta.bmp". Older versions kept them in the cache folder, $XDG_CACHE_HOME/pulvane.

// Writes `picture` as a PNG, whole or not at all, under a name the folder has not held before
// ("wallpaper-" and sixteen hexadecimal digits) and returns its absolute path. Raises Exception when the
// folder cannot be told or made, or the file cannot be written.
std::string WriteFreshCopy(const TBitmap& picture);

// The same for the wallpaper of one of several monitors, named by it so that a user can tell which: "wallpaper-",
// the monitor's name (its letters other than ASCII letters, digits, '.', '_' and '-' as '_'), "-", sixteen
// hexadecimal digits.
std::string WriteMonitorCopy(const TBitmap& picture, const std::string& monitor);

// The monitor's newest copy (WriteMonitorCopy), the wallpaper it shows; none where the folder holds none.
std::optional<std::string> LatestMonitorCopy(const std::string& monitor);

// Whether the folder holds a copy of any monitor's wallpaper: only then can a monitor beside the primary show
// one of its own.
bool AnyMonitorCopies();

// Removes every copy in the folder but `current`, the one the desktop shows now, the temporaries that
// writes of copies killed midway left there, and the copies that older versions left in the cache folder.
void RemoveCopiesExcept(const std::string& current);
// The same keeping every one of `current`, those the monitors show now.
void RemoveCopiesExcept(const std::vector<std::string>& current);
