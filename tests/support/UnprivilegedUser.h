#pragma once
#include <filesystem>
#include <string>
#include <vector>

// What a user who is not root meets: permissions that hold. Tests often run as root (CI does), for whom
// every permission check passes; there the user and group 65534 ("nobody", no account needed) stand in.
// A test run by any other user already is such a user, and these change nothing.

// Gives the folder and everything in it to the stand-in user, so that it may work there.
void GiveToUnprivilegedUser(const std::filesystem::path& folder);

// The command, run as the stand-in user (through setpriv, with the environment as it is).
std::vector<std::string> AsUnprivilegedUser(const std::vector<std::string>& command);

// Turns this process into the stand-in user for good: for a child forked to run a check. False when it
// cannot.
bool BecomeUnprivilegedUser();
