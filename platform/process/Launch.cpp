/*
 * Starts a program with posix_spawn and reports its process id or an errno value, without waiting
 * for it to end. Launch first settles the environment the child will get, then searches that
 * environment's PATH, so a PATH changed through the options also decides which program is found.
 * The search runs in the parent, so a name found nowhere is reported before any process is
 * created. Reaping the child is left to the caller.
 */
#include "platform/process/Launch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

extern char** environ;

namespace {

// Where glibc looks for a program when PATH is unset.
constexpr const char* SystemPath = "/bin:/usr/bin";

class SpawnAttributes {
public:
    SpawnAttributes() { posix_spawnattr_init(&attributes_); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    posix_spawnattr_t* Get() { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

// A text without '=' is its own name, as find then gives npos and substr takes it whole: "LANG=C"
// and "LANG" both yield "LANG".
std::string_view NameOf(std::string_view variable) { return variable.substr(0, variable.find('=')); }

// Our environment with the changes made.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    for (const std::string& change : changes) {
        // Earlier entries of the name go first, so a variable set twice ends up with one entry,
        // the later.
        std::erase_if(environment, [&](const std::string& variable) { return NameOf(variable) == NameOf(change); });
        if (change.find('=') != std::string::npos)
            environment.push_back(change);
    }
    return environment;
}

const char* PathIn(char* const* environment)
{
    for (char* const* variable = environment; *variable; ++variable)
        if (std::strncmp(*variable, "PATH=", 5) == 0)
            return *variable + 5;
    return SystemPath;
}

// The pointers lead into the strings of `texts`, which must outlive them unchanged; the null at
// the end closes the array for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The program a name stands for, or the reason there is none to run (as execvp tells: a file of that name
// that may not be run is refused, none at all is not found).
std::pair<std::string, int> ProgramNamed(const std::string& name, const char* path)
{
    if (name.find('/') != std::string::npos)
        return {name, 0};
    if (std::string found = FindOnPath(name, path, X_OK); !found.empty())
        return {found, 0};
    return {{}, FindOnPath(name, path, F_OK).empty() ? ENOENT : EACCES};
}

}  // namespace

std::string FindOnPath(const std::string& program, std::string_view path, int mode)
{
    for (std::size_t start = 0; start <= path.size();) {
        // After the last colon find gives npos, which min cuts to the size, so that start passes
        // the size and the loop ends. For "/bin:/usr/bin", 13 long, end is 4 and then 13, start 5
        // and then 14.
        const std::size_t end = std::min(path.find(':', start), path.size());
        const std::string_view folder = path.substr(start, end - start);
        start = end + 1;
        if (folder.empty())
            continue;
        const std::string candidate = std::string(folder) + "/" + program;
        if (access(candidate.c_str(), mode) == 0)
            return candidate;
    }
    return {};
}

Launched Launch(const std::vector<std::string>& arguments, const SpawnActions& actions, const LaunchOptions& options)
{
    if (arguments.empty())
        return {-1, EINVAL};
    // Declared out here because `environment` may point into them until posix_spawn has returned.
    std::vector<std::string> changed;
    std::vector<char*> changedPointers;
    char* const* environment = environ;
    if (!options.Environment.empty()) {
        changed = EnvironmentWith(options.Environment);
        changedPointers = Pointers(changed);
        environment = changedPointers.data();
    }
    const auto [program, missing] = ProgramNamed(arguments.front(), PathIn(environment));
    if (missing != 0)
        return {-1, missing};

    SpawnAttributes attributes;
    if (options.Group == ProcessGroup::OwnGroup) {
        posix_spawnattr_setflags(attributes.Get(), POSIX_SPAWN_SETPGROUP);
        // Group 0 stands for the child's own process id.
        posix_spawnattr_setpgroup(attributes.Get(), 0);
    } else if (options.Group == ProcessGroup::OwnSession) {
        posix_spawnattr_setflags(attributes.Get(), POSIX_SPAWN_SETSID);
    }
    // The program gets its name as it was given, as from a shell, whatever the path it was found at.
    std::vector<std::string> command = arguments;
    std::vector<char*> commandPointers = Pointers(command);
    pid_t child = -1;
    const int error =
        posix_spawn(&child, program.c_str(), actions.Get(), attributes.Get(), commandPointers.data(), environment);
    // posix_spawn returns its error number instead of setting errno.
    return error == 0 ? Launched{child, 0} : Launched{-1, error};
}
