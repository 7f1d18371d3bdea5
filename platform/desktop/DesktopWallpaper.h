#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBitmap;

// Makes the BMP file `file`, a name resolved against the current folder, the wallpaper of the session's desktop
// (DetectDesktop). Bare X11 gets our own root window pixmap, drawn from the file. Every other desktop reads a picture
// file itself and is handed a fresh PNG copy (WallpaperCopies.h): some builds of the GTK image loader, and swaybg and
// hyprpaper, read no BMP; and GNOME, KDE, LXQt, XFCE and hyprpaper keep a picture by its file name, so that the same
// name set again would go on showing the old picture. Once the desktop has taken the copy, the copies before it are
// removed. Several monitors: each monitor beside the primary that has a wallpaper of its own (its copy,
// WallpaperCopies.h) shows it where the desktop can show a picture per monitor (bare X11 on its part of the root
// window, Xfce in its properties, KDE Plasma on its screen's desktop, sway and Hyprland by its output's name); the file
// is the primary's. Writes one line of the program's log: the desktop and the tool that set the wallpaper, or the
// desktop's refusal and why, or that no desktop was found. Returns whether the desktop took it. Raises no error: a file
// that cannot be read, a copy that cannot be written and an empty name are a refusal, and all but the last are told in
// the log.
bool SetDesktopWallpaper(const std::string& file);

// A wallpaper still in memory, and the file it was saved as.
struct WallpaperInMemory {
    std::string File;
    std::shared_ptr<const TBitmap> Picture;
};

// The same for a wallpaper still in memory, the one that was saved as the file, which is then not read back: the
// root pixmap is drawn and the desktop's copy written from `picture`. The wallpaper of a monitor beside the primary
// whose copy `others` holds (by its absolute path) is taken from there too; any other monitor's copy is read.
// `ready`, where given, is asked once the desktop's picture is made (the root pixmap drawn, the copy written) and
// before the desktop is told of it or the log says that there is none: so the picture is made while the file is
// still being written. Where it says no, the desktop is told nothing, its fresh copy goes, the log says nothing and
// false is returned.
bool SetDesktopWallpaper(const TBitmap& picture, const std::vector<WallpaperInMemory>& others,
                         const std::function<bool()>& ready = {});
