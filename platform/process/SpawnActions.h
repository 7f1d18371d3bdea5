#pragma once
#include <spawn.h>
#include <sys/types.h>

#include <string>

// The files a program gets when it starts, set up in the new process before the program runs; undone when
// this goes.
class SpawnActions {
public:
    SpawnActions();
    ~SpawnActions();
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    SpawnActions& Open(int descriptor, const std::string& path, int flags, mode_t mode = 0600);
    // Makes `to` a copy of `from`.
    SpawnActions& Copy(int from, int to);
    SpawnActions& Close(int descriptor);
    // Standard output and standard error to the file, made afresh.
    SpawnActions& OutputTo(const std::string& path);
    // Standard output and standard error to nowhere.
    SpawnActions& Quiet();
    // The folder the program starts in; a program named with a slash is taken relative to it.
    SpawnActions& InFolder(const std::string& folder);

    const posix_spawn_file_actions_t* Get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};
