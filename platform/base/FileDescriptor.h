/*
 * Gives a descriptor a single owner: a move hands the number over and leaves -1 behind, so just
 * one object closes it.
 */
#pragma once
#include <unistd.h>

#include <utility>

// An open file descriptor, closed when this goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        // Without this test a self-move would close the descriptor it is meant to keep.
        if (this != &other) {
            Close();
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }

    int Get() const { return descriptor_; }
    bool IsOpen() const { return descriptor_ >= 0; }
    // Hands the descriptor to a new owner, which closes it.
    int Release() { return std::exchange(descriptor_, -1); }
    void Close()
    {
        // The member turns to -1 before close runs, so a second Close does nothing.
        if (descriptor_ >= 0)
            close(std::exchange(descriptor_, -1));
    }

private:
    int descriptor_;
};
