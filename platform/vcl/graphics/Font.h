#pragma once
#include "platform/base/SysUtils.h"
#include "platform/vcl/graphics/Color.h"

// A font as asked for: a face name that fontconfig resolves, a size and a colour. Height in pixels is
// negative for the height of the characters themselves (the em size), as the framework counts it; Size is
// the same in points at 96 pixels per inch.
using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1, fsUnderline = 2;

class TFont {
public:
    static constexpr int PixelsPerInch = 96;

    AnsiString Name = "MS Sans Serif";
    TColor Color = clWindowText;
    int Height = -11;
    TFontStyles Style = 0;

    int Size() const;
    void SetSize(int points);
    // The em size in pixels that the glyphs are rasterised at.
    int PixelSize() const;
    void Assign(const TFont& source) { *this = source; }
    bool operator==(const TFont&) const = default;
};
