#pragma once
#include <cstddef>
#include <cstdint>

// A 64-bit checksum: FNV-1a's step taken a little-endian word of eight bytes at a time, so that megabytes of
// thumbnails are checked in a few milliseconds at every start. The bytes may come in pieces of any size; the
// value is that of all of them in a row. Enough to tell damaged bytes from whole ones and to name a folder; no
// defence against a forger, and it needs none: the cache is the user's own.
class Checksum {
public:
    void Add(const void* data, std::size_t size)
    {
        const auto* byte = static_cast<const std::uint8_t*>(data);
        for (; size > 0 && filled_ > 0; ++byte, --size)
            Take(*byte);
        for (; size >= 8; byte += 8, size -= 8) {
            std::uint64_t word = 0;
            for (int i = 7; i >= 0; --i)
                word = word << 8 | byte[i];
            Mix(word);
        }
        for (; size > 0; ++byte, --size)
            Take(*byte);
    }
    std::uint64_t Value() const
    {
        return filled_ == 0 ? value_ : (value_ ^ pending_ ^ std::uint64_t{filled_} << 59) * Prime;
    }

private:
    static constexpr std::uint64_t Prime = 0x100000001b3u;

    void Mix(std::uint64_t word) { value_ = (value_ ^ word) * Prime; }
    void Take(std::uint8_t byte)
    {
        pending_ |= std::uint64_t{byte} << (8 * filled_);
        if (++filled_ == 8) {
            Mix(pending_);
            pending_ = 0;
            filled_ = 0;
        }
    }

    std::uint64_t value_ = 0xcbf29ce484222325u;
    std::uint64_t pending_ = 0;
    unsigned filled_ = 0;
};
