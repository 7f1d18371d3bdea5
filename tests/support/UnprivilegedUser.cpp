/*
 * Hands a folder, a command or the process itself over to an unprivileged user, but acts only when
 * the effective user is root; otherwise each function leaves things as they are.
 */
#include "tests/support/UnprivilegedUser.h"

#include <grp.h>
#include <unistd.h>

namespace {

constexpr uid_t StandIn = 65534;

bool IsRoot() { return geteuid() == 0; }

}  // namespace

void GiveToUnprivilegedUser(const std::filesystem::path& folder)
{
    if (!IsRoot())
        return;
    lchown(folder.c_str(), StandIn, StandIn);
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        lchown(file.path().c_str(), StandIn, StandIn);
}

std::vector<std::string> AsUnprivilegedUser(const std::vector<std::string>& command)
{
    if (!IsRoot())
        return command;
    const std::string id = std::to_string(StandIn);
    std::vector<std::string> dropped = {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", "--"};
    dropped.insert(dropped.end(), command.begin(), command.end());
    return dropped;
}

bool BecomeUnprivilegedUser()
{
    // The order matters: setgroups and setgid need root's rights, which setuid gives up, so setuid
    // comes last.
    return !IsRoot() || (setgroups(0, nullptr) == 0 && setgid(StandIn) == 0 && setuid(StandIn) == 0);
}
