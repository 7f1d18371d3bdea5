#pragma once

// The desktops whose wallpaper we can set, one for each way of setting it. Gnome stands for GNOME, Unity,
// Budgie and Pantheon, which all read GNOME's background settings. Wlroots stands for any other Wayland
// compositor, which swaybg can draw a background on where it has wlroots' layer-shell protocol.
enum class Desktop { None, Gnome, Cinnamon, Mate, Xfce, Kde, Lxqt, Lxde, Sway, Hyprland, Wlroots, X11 };

// The desktop of this session, told from the environment: the first token of XDG_CURRENT_DESKTOP (tokens
// separated by ":", letter case ignored) that names a desktop we know; else sway's or Hyprland's socket;
// else another Wayland compositor where the session is a Wayland one (XDG_SESSION_TYPE, or WAYLAND_DISPLAY
// without DISPLAY); else bare X11 where there is a DISPLAY. None when nothing fits.
Desktop DetectDesktop();
