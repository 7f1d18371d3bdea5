#pragma once
#include <string>

// Each desktop's own way of taking a wallpaper, handed the absolute path of a PNG file it can read. Each
// returns whether the desktop took it.
bool SetGnomeWallpaper(const std::string& picture);
bool SetCinnamonWallpaper(const std::string& picture);
bool SetMateWallpaper(const std::string& picture);
bool SetXfceWallpaper(const std::string& picture);
bool SetKdeWallpaper(const std::string& picture);
bool SetLxqtWallpaper(const std::string& picture);
bool SetLxdeWallpaper(const std::string& picture);
bool SetSwayWallpaper(const std::string& picture);
bool SetHyprlandWallpaper(const std::string& picture);
