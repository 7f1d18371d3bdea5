/*
 * Collects file operations in a posix_spawn list. Nothing is opened, copied or closed here: the
 * new process does it at its start, in the order of the calls.
 */
#include "platform/process/SpawnActions.h"

#include <fcntl.h>
#include <unistd.h>

SpawnActions::SpawnActions() { posix_spawn_file_actions_init(&actions_); }

SpawnActions::~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }

SpawnActions& SpawnActions::Open(int descriptor, const std::string& path, int flags, mode_t mode)
{
    posix_spawn_file_actions_addopen(&actions_, descriptor, path.c_str(), flags, mode);
    return *this;
}

SpawnActions& SpawnActions::Copy(int from, int to)
{
    posix_spawn_file_actions_adddup2(&actions_, from, to);
    return *this;
}

SpawnActions& SpawnActions::Close(int descriptor)
{
    posix_spawn_file_actions_addclose(&actions_, descriptor);
    return *this;
}

SpawnActions& SpawnActions::OutputTo(const std::string& path)
{
    // The file must be on standard output before standard error becomes its copy; sharing one open
    // file, the two also share its offset and don't overwrite each other.
    return Open(STDOUT_FILENO, path, O_WRONLY | O_CREAT | O_TRUNC, 0644).Copy(STDOUT_FILENO, STDERR_FILENO);
}

SpawnActions& SpawnActions::Quiet() { return OutputTo("/dev/null"); }

SpawnActions& SpawnActions::InFolder(const std::string& folder)
{
    posix_spawn_file_actions_addchdir_np(&actions_, folder.c_str());
    return *this;
}
