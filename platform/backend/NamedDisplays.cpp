/*
 * Reads which displays the environment names, turns them into a driver list for SDL, and explains
 * a failure to open them. For the explanation it connects to each named display again, by Xlib or
 * a plain Unix socket, and reports the system's reason. Where that attempt succeeds or leaves no
 * error number, the text falls back on SDL's reason or a fixed phrase.
 */
#include "platform/backend/NamedDisplays.h"

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace backend {
namespace {

std::optional<std::string> Named(const char* variable)
{
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return value;
}

// Where the compositor's socket is: the name itself when it is a path, else in XDG_RUNTIME_DIR.
std::optional<std::string> WaylandSocket(const std::string& name)
{
    // Only the path is worked out; whether a socket exists there is not checked. The name
    // wayland-0 with the runtime folder /run/user/1000 gives /run/user/1000/wayland-0.
    if (name.starts_with('/'))
        return name;
    const std::optional<std::string> runtime = Named("XDG_RUNTIME_DIR");
    if (!runtime)
        return std::nullopt;
    return *runtime + "/" + name;
}

// The system's reason, or the fallback where the failed call left none.
std::string ErrnoReason(int error, const std::string& fallback) { return error != 0 ? std::strerror(error) : fallback; }

std::string WhyX11Fails(const std::string& name, const std::string& sdlReason)
{
    // XOpenDisplay reports failure only by a null result, so an errno left by an earlier call
    // would otherwise pass for its reason.
    errno = 0;
    Display* display = XOpenDisplay(name.c_str());
    if (display != nullptr) {
        // It answers now: what stopped SDL is SDL's to say.
        XCloseDisplay(display);
        return sdlReason;
    }
    return ErrnoReason(errno, "no X server accepts the connection");
}

std::string WhyWaylandFails(const std::string& name, const std::string& sdlReason)
{
    const std::optional<std::string> path = WaylandSocket(name);
    if (!path)
        return "XDG_RUNTIME_DIR is not set";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that exactly fills the array is refused too, as it would leave no room for the
    // terminating zero. That zero comes from the cleared address, since the copy below leaves it
    // out.
    if (path->size() >= sizeof address.sun_path)
        return "the socket's path is too long";
    std::memcpy(address.sun_path, path->c_str(), path->size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return ErrnoReason(errno, sdlReason);
    const int connected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Saved before close, which may overwrite errno.
    const int error = errno;
    close(socket);
    return connected == 0 ? sdlReason : ErrnoReason(error, sdlReason);
}

}  // namespace

NamedDisplays NamedDisplays::FromEnvironment() { return {Named("DISPLAY"), Named("WAYLAND_DISPLAY")}; }

std::string NamedDisplays::VideoDrivers() const
{
    std::string drivers = X11 ? "x11" : "";
    // Both displays give "x11,wayland". A Wayland name that is no path, without XDG_RUNTIME_DIR,
    // adds nothing, so the list can be empty although Any() is true.
    if (Wayland && WaylandSocket(*Wayland))
        drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

std::string NamedDisplays::WhyNoneOpens(const std::string& sdlReason) const
{
    const auto quoted = [](const std::string& name) { return '"' + name + '"'; };
    // Each display is tried in turn, so one message can carry two different reasons.
    if (X11 && Wayland)
        return "cannot open the display " + quoted(*X11) + " (" + WhyX11Fails(*X11, sdlReason) + ") nor " +
               quoted(*Wayland) + " (" + WhyWaylandFails(*Wayland, sdlReason) + ")";
    if (X11)
        return "cannot open the display " + quoted(*X11) + ": " + WhyX11Fails(*X11, sdlReason);
    // Reached when X11 is not named. For wayland-0 without a runtime folder the line ends in
    // "XDG_RUNTIME_DIR is not set", and SDL's reason goes unused.
    const std::string wayland = Wayland.value_or("");
    return "cannot open the display " + quoted(wayland) + ": " + WhyWaylandFails(wayland, sdlReason);
}

}  // namespace backend
