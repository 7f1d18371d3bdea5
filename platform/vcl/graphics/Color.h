#pragma once
#include <cstdint>

// A colour as the program names it: red in bits 0-7, green in 8-15, blue in 16-23, or a system colour
// (the high bit set and the system colour's index in the low byte).
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor SystemColorFlag = 0x80000000u;
constexpr TColor clBackground = SystemColorFlag | 1;  // the desktop colour
constexpr TColor clWindow = SystemColorFlag | 5;
constexpr TColor clWindowText = SystemColorFlag | 8;
constexpr TColor clHighlight = SystemColorFlag | 13;
constexpr TColor clHighlightText = SystemColorFlag | 14;
constexpr TColor clBtnFace = SystemColorFlag | 15;
constexpr TColor clBtnShadow = SystemColorFlag | 16;
constexpr TColor clGrayText = SystemColorFlag | 17;
constexpr TColor clBtnText = SystemColorFlag | 18;
constexpr TColor clBtnHighlight = SystemColorFlag | 20;
constexpr TColor cl3DDkShadow = SystemColorFlag | 21;
constexpr TColor cl3DLight = SystemColorFlag | 22;
constexpr TColor clInfoText = SystemColorFlag | 23;
constexpr TColor clInfoBk = SystemColorFlag | 24;

// The colour a system colour stands for in our classic scheme; other colours come back unchanged.
TColor ColorToRGB(TColor color);

constexpr std::uint8_t GetRValue(TColor c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t GetGValue(TColor c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t GetBValue(TColor c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}

// Bitmap pixels are 0x00RRGGBB words (bytes B, G, R, X in memory); these convert to and from TColor.
using TPixel = std::uint32_t;
constexpr TPixel PixelFromRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return TPixel(r) << 16 | TPixel(g) << 8 | TPixel(b);
}
inline TPixel ColorToPixel(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return PixelFromRGB(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}
constexpr TColor PixelToColor(TPixel p)
{
    return RGB(static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p));
}
