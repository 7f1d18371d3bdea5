#pragma once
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

// The upright sizes of the pictures, read from their headers; a picture that tells none is left out.
std::vector<PictureShape> MeasurePictures(const std::vector<AnsiString>& pictures);

// Of the pictures a change has left for a monitor, those it is to choose from.
using ShapeRule = std::function<std::vector<AnsiString>(const std::vector<AnsiString>& pool)>;

// For each of `monitors`, the rule that takes of a pool the pictures whose shape, landscape, square or portrait,
// is nearest the monitor's: its own wherever the pool has one, else the next one over (square between the other
// two). A picture of the pool that is not one of `pictures` (one that could not be measured) is left out.
std::vector<ShapeRule> ShapeRules(const std::vector<PictureShape>& pictures, const std::vector<MonitorShape>& monitors);
