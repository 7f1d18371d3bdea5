#pragma once
#include <string>

#include <vector>

#include "platform/desktop/Monitors.h"
#include "platform/desktop/SetterOutcome.h"

// Each desktop's own way of taking a wallpaper, handed the absolute path of a PNG file it can read. Each
// returns what came of it.
SetterOutcome SetGnomeWallpaper(const std::string& picture);
SetterOutcome SetCinnamonWallpaper(const std::string& picture);
SetterOutcome SetMateWallpaper(const std::string& picture);
// GNOME, Cinnamon and MATE show one picture over all monitors: a picture of the whole layout, shown "spanned".
SetterOutcome SetGnomeSpannedWallpaper(const std::string& picture);
SetterOutcome SetCinnamonSpannedWallpaper(const std::string& picture);
SetterOutcome SetMateSpannedWallpaper(const std::string& picture);
SetterOutcome SetXfceWallpaper(const std::string& picture);
// Xfce with a picture of their own on the monitors of `others`, the primary's on every other one.
SetterOutcome SetXfceWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others);
SetterOutcome SetKdeWallpaper(const std::string& picture);
// KDE Plasma with a picture of their own on the screens of `others`.
SetterOutcome SetKdeWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others);
SetterOutcome SetLxqtWallpaper(const std::string& picture);
SetterOutcome SetLxdeWallpaper(const std::string& picture);
// LXDE with a picture of their own on the monitors of `others`, shown from pcmanfm's next start on.
SetterOutcome SetLxdeWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others);
SetterOutcome SetSwayWallpaper(const std::string& picture);
// sway with a picture of their own on the outputs of `others`.
SetterOutcome SetSwayWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others);
SetterOutcome SetHyprlandWallpaper(const std::string& picture);
// Hyprland with a picture of their own on the monitors of `others`.
SetterOutcome SetHyprlandWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others);
// Any other compositor of the wlroots family: swaybg, kept running after the program ends.
SetterOutcome SetSwaybgWallpaper(const std::string& picture);
// swaybg with a picture of their own on the outputs of `others`.
SetterOutcome SetSwaybgWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others);
