#include "platform/vcl/graphics/Font.h"

#include <cstdlib>

namespace {

// Multiplies and divides with rounding to the nearest whole number, halves away from zero.
int MulDiv(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

int TFont::Size() const { return -MulDiv(Height, 72, PixelsPerInch); }

void TFont::SetSize(int points) { Height = -MulDiv(points, PixelsPerInch, 72); }

int TFont::PixelSize() const { return std::abs(Height); }
