// The video drivers handed to SDL for what the environment names: X11 first, so that a Wayland session with
// XWayland opens its window on X11, and Wayland only where its socket can be looked for.
#include "platform/backend/NamedDisplays.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "platform/base/FileDescriptor.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

// A listening socket of the name in the folder, as a compositor makes it.
FileDescriptor ListenAt(const std::string& path)
{
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    EXPECT_EQ(bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    EXPECT_EQ(listen(socket.Get(), 1), 0);
    return socket;
}

enum class Socket { Exists, Missing, NoRuntimeFolder };

TEST(NamedDisplays, TheDriversForEachDisplayAndWaylandSocket)
{
    const TempFolder runtime;
    const FileDescriptor compositor = ListenAt(runtime.PathOf("wayland-7"));
    const struct {
        std::optional<std::string> Display;
        std::optional<std::string> WaylandDisplay;
        Socket WaylandSocket;
        std::string Drivers;
    } cases[] = {
        {std::nullopt, std::nullopt, Socket::Exists, ""},
        {"", "", Socket::Exists, ""},
        {":150", std::nullopt, Socket::Exists, "x11"},
        {":150", std::nullopt, Socket::NoRuntimeFolder, "x11"},
        {":150", "", Socket::Exists, "x11"},
        {std::nullopt, "wayland-7", Socket::Exists, "wayland"},
        {"", "wayland-7", Socket::Exists, "wayland"},
        // A socket that is not there yet is SDL's to find missing, quietly; without the runtime folder the
        // Wayland library would say so on standard error.
        {std::nullopt, "wayland-8", Socket::Missing, "wayland"},
        {std::nullopt, "wayland-7", Socket::NoRuntimeFolder, ""},
        {":150", "wayland-7", Socket::Exists, "x11,wayland"},
        {":150", "wayland-8", Socket::Missing, "x11,wayland"},
        {":150", "wayland-7", Socket::NoRuntimeFolder, "x11"},
        // A path names the socket wherever it is, runtime folder or none.
        {":150", runtime.PathOf("wayland-7"), Socket::NoRuntimeFolder, "x11,wayland"},
        {std::nullopt, runtime.PathOf("wayland-8"), Socket::NoRuntimeFolder, "wayland"},
    };
    for (const auto& c : cases) {
        const ScopedEnvironment environment(
            {{"DISPLAY", c.Display},
             {"WAYLAND_DISPLAY", c.WaylandDisplay},
             {"XDG_RUNTIME_DIR",
              c.WaylandSocket == Socket::NoRuntimeFolder ? std::nullopt : std::optional(runtime.Path())}});
        const backend::NamedDisplays named = backend::NamedDisplays::FromEnvironment();
        EXPECT_EQ(named.VideoDrivers(), c.Drivers)
            << "DISPLAY " << c.Display.value_or("unset") << ", WAYLAND_DISPLAY " << c.WaylandDisplay.value_or("unset")
            << ", socket " << static_cast<int>(c.WaylandSocket);
        EXPECT_EQ(named.Any(), !c.Display.value_or("").empty() || !c.WaylandDisplay.value_or("").empty());
    }
}

}  // namespace
