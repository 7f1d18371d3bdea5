// A Wayland session with XWayland names both displays: the window opens on X11, and the Wayland socket is never
// asked.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "platform/base/FileDescriptor.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/TempFolder.h"

namespace {

// A socket where a compositor's would be, listening but never answering.
FileDescriptor ListenAt(const std::string& path)
{
    // Non-blocking matters at the accept4 further down: with no connection waiting it fails at
    // once, where a blocking socket would hang the test in the very case that should pass.
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    // On failure the caller gets a descriptor that is not open, which the ASSERT_TRUE in the test
    // turns into a stop before the program starts.
    if (bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket.Get(), 4) != 0)
        return FileDescriptor();
    return socket;
}

namespace fs = std::filesystem;

class BothDisplays : public ProgramInPictureFolder {};

TEST_F(BothDisplays, TheWindowOpensOnX11)
{
    X11Session display(1280, 1024);
    const TempFolder runtime;
    // The XDG specification wants the runtime folder accessible to its owner alone.
    fs::permissions(runtime.Path(), fs::perms::owner_all);
    const FileDescriptor compositor = ListenAt(runtime.PathOf("wayland-150"));
    ASSERT_TRUE(compositor.IsOpen());

    // FreshSession lists WAYLAND_DISPLAY bare and puts these entries after it, so the later value
    // holds.
    RunningProgram program(StartInFolder(
        Program(), folder_.Path(),
        FreshSession(folder_.Path(), {"WAYLAND_DISPLAY=wayland-150", "XDG_RUNTIME_DIR=" + runtime.Path()})));
    EXPECT_FALSE(display.WaitForWindow("Pulvane 1.1", 60).empty()) << "no window titled Pulvane 1.1 on the X display";
    // A connection needs no accept to succeed: it waits in the listen queue. Asking once, after
    // the window shows, therefore still finds an earlier attempt.
    const FileDescriptor asked(accept4(compositor.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    EXPECT_FALSE(asked.IsOpen()) << "the program connected to the Wayland socket";
    const int status = program.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
