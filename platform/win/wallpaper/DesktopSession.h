#pragma once

// The desktops whose wallpaper we can set, one for each way of setting it. Gnome stands for GNOME, Unity,
// Budgie and Pantheon, which all read GNOME's background settings.
enum class Desktop { None, Gnome, Cinnamon, Mate, Xfce, Kde, Lxqt, Lxde, Sway, Hyprland, X11 };

// The desktop of this session, told from the environment: the first token of XDG_CURRENT_DESKTOP (tokens
// separated by ":", letter case ignored) that names a desktop we know; else sway's or Hyprland's socket;
// else bare X11 where there is a DISPLAY and the session is not a Wayland one. None when nothing fits.
Desktop DetectDesktop();
