#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// A D-Bus message bus of the session kind for one test, so that the desktop's programs and the program under
// test find each other and nothing of the machine's own session; stopped when this goes.
class PrivateBus {
public:
    // The services it starts on demand (a settings store, a volume monitor) get the environment changes
    // ("NAME=value" sets, a bare "NAME" removes) of the session, so that they keep to its home. The daemon is
    // started through the launcher's command where one is given (as another user, in a clean environment).
    explicit PrivateBus(const std::vector<std::string>& environment, const std::vector<std::string>& launcher = {});
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // The address for DBUS_SESSION_BUS_ADDRESS (or DBUS_SYSTEM_BUS_ADDRESS); empty when the bus did not start.
    const std::string& Address() const { return address_; }

private:
    pid_t daemon_ = -1;
    std::string address_;
};
