#pragma once
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The input as a file in memory, for readers that open files by name: named through /proc, closed when this
// goes. Empty name when the file cannot be made.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size) : file_(memfd_create("picture", MFD_CLOEXEC))
    {
        if (file_ >= 0 && write(file_, data, size) == static_cast<ssize_t>(size))
            name_ = "/proc/self/fd/" + std::to_string(file_);
    }
    ~MemoryFile()
    {
        if (file_ >= 0)
            close(file_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const std::string& Name() const { return name_; }

private:
    int file_;
    std::string name_;
};
