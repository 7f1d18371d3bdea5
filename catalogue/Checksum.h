#pragma once
#include <xxhash.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

// A 64-bit checksum of bytes that may come in pieces of any size, the value being that of all of them in a row:
// XXH3, which mixes every bit of the input into every bit of the value, so that flipped bits and cut or moved
// bytes change it. Measured against zlib's CRC-32 on thumbnail records, it took about a third of the time.
// Enough to tell damaged bytes from whole ones and to name a folder; no defence against a forger, and it needs
// none: the cache is the user's own.
class Checksum {
public:
    Checksum()
    {
        if (!state_ || XXH3_64bits_reset(state_.get()) != XXH_OK)
            throw std::bad_alloc();
    }
    void Add(const void* data, std::size_t size) { XXH3_64bits_update(state_.get(), data, size); }
    std::uint64_t Value() const { return XXH3_64bits_digest(state_.get()); }

private:
    struct StateFree {
        void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
    };
    std::unique_ptr<XXH3_state_t, StateFree> state_{XXH3_createState()};
};
