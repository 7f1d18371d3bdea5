#pragma once
#include <ostream>
#include <string>
#include <vector>

// The eight EXIF orientation values, each with ImageMagick's turn that stands a picture stored so upright.
struct OrientationCase {
    const char* Name;
    int Value;
    std::vector<std::string> Turn;

    friend void PrintTo(const OrientationCase& c, std::ostream* out) { *out << c.Name; }
};

inline const OrientationCase OrientationCases[] = {
    {"Upright", 1, {}},
    {"MirroredAcross", 2, {"-flop"}},
    {"UpsideDown", 3, {"-rotate", "180"}},
    {"MirroredUpAndDown", 4, {"-flip"}},
    {"Transposed", 5, {"-transpose"}},
    {"TurnedRight", 6, {"-rotate", "90"}},
    {"Transversed", 7, {"-transverse"}},
    {"TurnedLeft", 8, {"-rotate", "270"}},
};
