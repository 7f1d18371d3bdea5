#pragma once
#include <filesystem>
#include <functional>

#include "RegistryHive.h"

// A hive kept in a file that several running copies of the program may change at once. Every change takes
// a lock, reads the file again, changes it and replaces it whole, so that no copy loses another's values
// and a crash leaves the old file or the new one.
class HiveFile {
public:
    explicit HiveFile(std::filesystem::path path) : path_(std::move(path)) {}

    // The current user's hive: $XDG_CONFIG_HOME/pulvane/user.reg, ~/.config when the variable is unset or
    // not an absolute path. Throws ERegistryException when neither that nor a home folder is known.
    static HiveFile CurrentUser();

    const std::filesystem::path& Path() const { return path_; }

    // The hive as the file holds it; empty when there is no file. Throws ERegistryException when the file
    // cannot be read or is not a hive.
    RegistryHive Read() const;

    // Applies the change to the hive as it is now and writes the result, if it differs. The file is never
    // written when it cannot be read as a hive. Throws ERegistryException on any failure.
    void Update(const std::function<void(RegistryHive&)>& change) const;

private:
    std::filesystem::path path_;
};
