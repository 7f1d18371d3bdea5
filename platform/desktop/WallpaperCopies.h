#pragma once
#include <string>

class TBitmap;

// The copies of the wallpaper that desktops read themselves live in the user's data folder,
// $XDG_DATA_HOME/pulvane (~/.local/share/pulvane by default), where no cache cleaner takes the picture a
// desktop shows: they are made again from "tapeta.bmp" at every change, and the program's own folder keeps
// only its pictures and "tapeta.bmp". Older versions kept them in the cache folder, $XDG_CACHE_HOME/pulvane.

// Writes `picture` as a PNG, whole or not at all, under a name the folder has not held before
// ("wallpaper-" and sixteen hexadecimal digits) and returns its absolute path. Raises Exception when the
// folder cannot be told or made, or the file cannot be written.
std::string WriteFreshCopy(const TBitmap& picture);

// Removes every copy in the folder but `current`, the one the desktop shows now, the temporaries that
// writes of copies killed midway left there, and the copies that older versions left in the cache folder.
void RemoveCopiesExcept(const std::string& current);
