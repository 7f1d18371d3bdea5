#pragma once
#include <cstdint>
#include <optional>

#include "platform/base/SysUtils.h"

// What tells a picture file from any other: the same path with the same identity is the same picture. The
// status-change time catches a file rewritten in place with its modification time set back.
struct PictureIdentity {
    std::uint64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;
    std::int64_t ChangedSeconds = 0;
    std::int64_t ChangedNanoseconds = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Device = 0;

    bool operator==(const PictureIdentity&) const = default;
};

// The identity of the file as it is now; none when it cannot be looked at.
std::optional<PictureIdentity> IdentityOf(const AnsiString& fileName);
