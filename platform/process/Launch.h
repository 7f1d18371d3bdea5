#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/process/SpawnActions.h"

// The process group a started program joins.
enum class ProcessGroup {
    Ours,        // ours, as a plain child
    OwnGroup,    // a group it leads, so that a signal to the group reaches what it starts too
    OwnSession,  // a session it leads, so that it goes on after ours ends
};

struct LaunchOptions {
    // Changes to our environment: "NAME=value" sets a variable, a bare "NAME" removes it; a later change of a
    // variable wins over an earlier one.
    std::vector<std::string> Environment = {};
    ProcessGroup Group = ProcessGroup::Ours;
};

// A started program, or why it could not start.
struct Launched {
    pid_t Process = -1;  // -1 when it did not start
    int Error = 0;       // then why, an errno value
};

// Starts the program `arguments[0]` with `arguments` as its argument vector and no shell in between, its
// files set up by `actions`, and goes on without waiting for it. A name without a slash is looked for in the
// folders of the PATH the program gets (of ours where PATH is unset: the system's folders), never in the
// current folder.
Launched Launch(const std::vector<std::string>& arguments, const SpawnActions& actions = {},
                const LaunchOptions& options = {});

// The path of a program named without a slash in the folders of `path` (a PATH's value), in their order: the
// first file of that name that access(2) grants `mode` (X_OK: that we may run); empty where there is none.
std::string FindOnPath(const std::string& program, std::string_view path, int mode);
