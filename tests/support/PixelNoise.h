#pragma once
#include <cstdint>

// A hash of a sample's place, for the sensor-like noise of made-up photographs: the same place always gives
// the same number, and neighbouring places unrelated ones.
inline std::uint32_t PixelNoise(int x, int y, int channel)
{
    std::uint32_t noise = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                          static_cast<std::uint32_t>(channel + 1) * 83492791u;
    noise ^= noise >> 13;
    noise *= 0x5bd1e995u;
    noise ^= noise >> 15;
    return noise;
}
