#pragma once

// Where the session has no D-Bus session bus (a bare X11 window manager started by startx), a program
// that asks for one has libdbus or GLib start one of its own through dbus-launch: SDL does as it starts
// its video, and so may the tools the desktop setters run. That bus and its launcher stay after the
// program ends, one more pair at every login. So where DBUS_SESSION_BUS_ADDRESS is unset or empty, it is
// set, for this process and all it starts, before anything asks: to the user's bus at
// $XDG_RUNTIME_DIR/bus where there is one (which libdbus and GLib look for before launching a bus), else
// to an address that no bus can have ("disabled:"), so that they go on without a bus, as they do where one
// cannot be reached.
void KeepSessionBusFromBeingLaunched();
