#!/usr/bin/env bash
# scripts/run on a machine without a display: the program composes the wallpaper from the sample pictures,
# headless, on a screen of the headless size, and exits by itself. It runs the program of the build folder
# given, the suite's own, which is complete before the suite runs and so is not built again.
#
#   run_without_display.sh SOURCE BUILD
set -euo pipefail
top=$1
build=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
wallpaper="$build/run/tapeta.bmp"
rm -f "$wallpaper"

env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u XDG_SESSION_TYPE -u SWAYSOCK \
  -u HYPRLAND_INSTANCE_SIGNATURE -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" \
  ASAN_OPTIONS=detect_leaks=0 timeout 240 "$top/scripts/run" --build "$build" > "$home/run.log" 2>&1 || status=$?
[ "${status:-0}" -eq 0 ] || { echo "scripts/run failed with status $status"; cat "$home/run.log"; exit 1; }

[ -f "$wallpaper" ] || { echo "scripts/run left no tapeta.bmp"; cat "$home/run.log"; exit 1; }
size=$(/usr/bin/identify -format '%m %wx%h' "$wallpaper")
[[ "$size" =~ ^BMP[0-9]?\ 1920x1080$ ]] || { echo "tapeta.bmp is '$size', not a BMP of 1920 x 1080"; exit 1; }
echo "scripts/run composed $size and exited"
