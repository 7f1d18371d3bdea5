#include "platform/process/SessionBus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

void KeepSessionBusFromBeingLaunched()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return;
    // A per-user bus at the usual place is the one libdbus and GLib would take; named, it stays theirs.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (runtime && runtime[0] == '/') {
        const std::string socket = std::string(runtime) + "/bus";
        if (stat(socket.c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) {
            setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
            return;
        }
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
