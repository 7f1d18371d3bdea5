#pragma once
#include <cstddef>
#include <cstdint>

// The 64-bit FNV-1a hash, fed in pieces: quick, and enough to name a folder or to tell damaged bytes from
// whole ones (it is no defence against a forger, and needs none: the cache is the user's own).
class Fnv1a {
public:
    void Add(const void* data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            value_ = (value_ ^ static_cast<const std::uint8_t*>(data)[i]) * 0x100000001b3u;
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325u;
};
