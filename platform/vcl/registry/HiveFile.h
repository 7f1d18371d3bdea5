#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/vcl/registry/RegistryHive.h"

// A file that is there but holds no hive, so that its values cannot be told.
class EDamagedHive : public ERegistryException {
public:
    using ERegistryException::ERegistryException;
};

// A hive kept in a file that several running copies of the program may change at once. Every change takes
// a lock, reads the file again, changes it and replaces it whole, so that no copy loses another's values
// and a crash leaves the old file or the new one.
class HiveFile {
public:
    explicit HiveFile(std::filesystem::path path) : path_(std::move(path)) {}

    // The current user's hive: pulvane/user.reg in the user's configuration folder (StoreFolder.h).
    static HiveFile CurrentUser();

    const std::filesystem::path& Path() const { return path_; }

    // The hive as the file holds it; empty when there is no file. Throws EDamagedHive when the file is not
    // a hive, ERegistryException when it cannot be read.
    RegistryHive Read() const;

    // Applies the change to the hive as it is now and writes the result, if it differs. A file that is not
    // a hive is first moved aside, kept beside the hive under a name that says so and when
    // ("user.reg.unreadable-20261216-081500", local time on the program's clock), and the change starts from
    // an empty hive; the name it got is returned. A file that cannot be read is never written or moved.
    // Throws ERegistryException on any failure.
    std::optional<std::filesystem::path> Update(const std::function<void(RegistryHive&)>& change) const;

private:
    std::filesystem::path path_;
};
