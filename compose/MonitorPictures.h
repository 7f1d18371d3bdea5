#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/base/SysUtils.h"

// A good picture of the folder and its upright size in pixels.
struct PictureShape {
    AnsiString File;
    int Width = 0;
    int Height = 0;
};

// A monitor's size in pixels.
struct MonitorShape {
    int Width = 0;
    int Height = 0;
};

// A number from 0 to below `count`, at random.
using RandomIndex = std::function<std::size_t(std::size_t count)>;

// A picture for each of `monitors` (the monitors beside the primary, in order), from `pictures`: none that the
// primary (`primaryPick`) or an earlier monitor shows while others are left, and of the monitor's own shape
// (landscape, square or portrait) wherever one is left, else of the nearest shape (square between the other two),
// at random among those. Where `pictures` is empty, so is the answer.
std::vector<AnsiString> PickMonitorPictures(const std::vector<PictureShape>& pictures,
                                            const std::vector<MonitorShape>& monitors, const AnsiString& primaryPick,
                                            const RandomIndex& random);
