/*
 * Calls KeepSessionBusFromBeingLaunched under different environments and reads back the bus
 * address it leaves in DBUS_SESSION_BUS_ADDRESS. The fixture supplies two runtime folders, one
 * whose "bus" is a real socket and one whose "bus" is a plain file. Each case sets the two
 * variables for its own duration, so the function's only input and output here is the process
 * environment.
 */
#include "platform/process/SessionBus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/base/FileDescriptor.h"
#include "tests/support/InTempFolder.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

class SessionBusAddress : public InTempFolder {
protected:
    // A socket at the path, listened on by nobody: only its kind is looked at.
    void MakeSocket(const std::string& path)
    {
        // The descriptor is kept in the fixture so that it outlives this helper. The entry at the
        // path is made by bind, not by socket.
        socket_ = FileDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure starts zeroed and its last byte is never written, so the path stays
        // terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        ASSERT_EQ(bind(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    }

    FileDescriptor socket_;
};

// The address a session without a bus gets, and that a session's own bus keeps.
TEST_F(SessionBusAddress, IsTheUsersBusWhereThereIsOneElseNone)
{
    const std::string withBus = folder_.PathOf("with-bus");
    const std::string fileAsBus = folder_.PathOf("file-as-bus");
    std::filesystem::create_directory(withBus);
    std::filesystem::create_directory(fileAsBus);
    MakeSocket(withBus + "/bus");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the cases run.
    std::ofstream(fileAsBus + "/bus") << "not a socket";
    // An absent value and an empty one are separate cases with the same result. The first case
    // also offers a folder with a usable socket, so it shows that an address already named wins
    // over one that could be found.
    const struct {
        const char* Name;
        std::optional<std::string> Address;
        std::optional<std::string> Runtime;
        std::string Expected;
    } cases[] = {
        {"a bus already named", "unix:path=/run/user/1000/bus", withBus, "unix:path=/run/user/1000/bus"},
        {"the user's bus", std::nullopt, withBus, "unix:path=" + withBus + "/bus"},
        {"an empty address", "", withBus, "unix:path=" + withBus + "/bus"},
        {"an empty address and no bus", "", fileAsBus, "disabled:"},
        {"no socket at the bus's place", std::nullopt, fileAsBus, "disabled:"},
        {"a runtime folder named relatively", std::nullopt, "with-bus", "disabled:"},
        {"no runtime folder", std::nullopt, std::nullopt, "disabled:"},
    };
    for (const auto& test : cases) {
        const ScopedEnvironment environment(
            {{"DBUS_SESSION_BUS_ADDRESS", test.Address}, {"XDG_RUNTIME_DIR", test.Runtime}});
        KeepSessionBusFromBeingLaunched();
        // The variable is read only after the call, which may have changed it. A null result is
        // turned into text because it cannot be compared as a string.
        const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        EXPECT_EQ(address ? address : "(unset)", test.Expected) << test.Name;
    }
}

}  // namespace
