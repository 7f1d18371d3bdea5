#pragma once

// The picture folder that the thumbnail cache's seeds are written for and its fuzz target reads them as.
inline constexpr char FuzzedCacheFolder[] = "/home/ala/Obrazy";
