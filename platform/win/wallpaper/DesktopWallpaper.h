#pragma once
#include <string>

// Makes the BMP file at the absolute path `file` the wallpaper of the session's desktop (DetectDesktop).
// Bare X11 gets our own root window pixmap, drawn from the file. Every other desktop reads a picture file
// itself and is handed a fresh PNG copy (WallpaperCopies.h): some builds of the GTK image loader, and
// swaybg and hyprpaper, read no BMP; and GNOME, KDE, LXQt, XFCE and hyprpaper keep a picture by its file
// name, so that the same name set again would go on showing the old picture. Once the desktop has taken
// the copy, the copies before it are removed. Writes one line of the program's log: the desktop and the
// tool that set the wallpaper, or the desktop's refusal and why, or that no desktop was found. Returns
// whether the desktop took it; raises Exception when the file cannot be read or the copy cannot be written.
bool SetDesktopWallpaper(const std::string& file);
