#pragma once
#include <string>

class TBitmap;

// The copies of the wallpaper that desktops read themselves live in the user's cache folder,
// $XDG_CACHE_HOME/pulvane (~/.cache/pulvane by default): they are made again from "tapeta.bmp" at every
// change, and the program's own folder keeps only its pictures and "tapeta.bmp".

// Writes `picture` as a PNG under a name the folder has not held before and returns its absolute path.
// Raises Exception when the folder cannot be told or made, or the file cannot be written.
std::string WriteFreshCopy(const TBitmap& picture);

// Removes every copy in the folder but `current`, the one the desktop shows now.
void RemoveCopiesExcept(const std::string& current);
