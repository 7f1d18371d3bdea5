#pragma once
#include <cstdint>

// A decoded picture is held in memory; one that would take more than this fails with a message instead of
// exhausting it.
constexpr std::uint64_t MaxDecodedPictureBytes = std::uint64_t{1} << 30;

// Raises the message of a picture too large to decode when `bytes`, what decoding it would hold, passes the
// limit.
void CheckDecodedPictureBytes(std::uint64_t bytes, std::uint32_t width, std::uint32_t height);
