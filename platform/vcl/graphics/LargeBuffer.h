#pragma once
#include <cstddef>
#include <cstdint>

// Uninitialised memory for a bitmap's pixels or a file's bytes. Blocks of megabytes are taken from the kernel
// directly and advised into huge pages: here, touching tens of megabytes of fresh memory one small page at a
// time costs more than painting them. Smaller blocks come from the ordinary heap.
class LargeBuffer {
public:
    LargeBuffer() = default;
    explicit LargeBuffer(std::size_t bytes);
    ~LargeBuffer();
    LargeBuffer(LargeBuffer&& other) noexcept { Swap(other); }
    LargeBuffer& operator=(LargeBuffer&& other) noexcept;
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    std::uint8_t* Data() { return data_; }
    const std::uint8_t* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    void Swap(LargeBuffer& other) noexcept;

private:
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    void* mapping_ = nullptr;  // the kernel's mapping that data_ lies in, when it came from there
    std::size_t mappedBytes_ = 0;
};
