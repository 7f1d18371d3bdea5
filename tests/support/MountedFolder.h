#pragma once
#include <string>

#include "tests/support/TempFolder.h"

// A small file system of its own (tmpfs of the size given) mounted on a fresh folder for as long as this
// lives: a disk that fills up, or that can be made read-only. Mounting needs the right to mount; where
// that is missing, Mounted() is false and the test should be skipped.
class MountedFolder {
public:
    explicit MountedFolder(std::size_t bytes);
    ~MountedFolder();
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Path() const { return folder_.Path(); }
    std::string PathOf(const std::string& name) const { return folder_.PathOf(name); }

    // Makes the whole file system read-only; false when it cannot.
    bool MakeReadOnly();
    // Fills the file system with one file until no byte is left.
    void Fill() const;

private:
    TempFolder folder_;
    bool mounted_ = false;
};
