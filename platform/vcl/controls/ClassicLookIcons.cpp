// The message box's icons, as masks of named colours, lit from the top left like the rest of the look.
#include "platform/vcl/controls/ClassicLook.h"

#include <array>
#include <string_view>

namespace ClassicLook {
namespace {

// 'k' outline, 'r' the error's red, 'b' the information's blue, 'w' white, 's' the shadow the icon casts;
// '.' leaves the pixel as it is.
constexpr std::array<std::string_view, MessageIconSize> ErrorIcon = {
    "................................", "................................", "...........kkkkkkkkkk...........",
    ".........kkrrrrrrrrrrkk.........", ".......kkrrrrrrrrrrrrrrkk.......", "......kkrrrrrrrrrrrrrrrrkk......",
    ".....kkrrrrrrrrrrrrrrrrrrkk.....", "....kkrrrrrrrrrrrrrrrrrrrrkk....", "....krrrrrrrrrrrrrrrrrrrrrrks...",
    "...krrrrrwwwrrrrrrrrwwwrrrrrks..", "...krrrrrwwwwrrrrrrwwwwrrrrrks..", "..krrrrrrwwwwwrrrrwwwwwrrrrrrks.",
    "..krrrrrrrwwwwwrrwwwwwrrrrrrrks.", "..krrrrrrrrwwwwwwwwwwrrrrrrrrkss", "..krrrrrrrrrwwwwwwwwrrrrrrrrrkss",
    "..krrrrrrrrrrwwwwwwrrrrrrrrrrkss", "..krrrrrrrrrrwwwwwwrrrrrrrrrrkss", "..krrrrrrrrrwwwwwwwwrrrrrrrrrkss",
    "..krrrrrrrrwwwwwwwwwwrrrrrrrrkss", "..krrrrrrrwwwwwrrwwwwwrrrrrrrkss", "..krrrrrrwwwwwrrrrwwwwwrrrrrrkss",
    "...krrrrrwwwwrrrrrrwwwwrrrrrksss", "...krrrrrwwwrrrrrrrrwwwrrrrrksss", "....krrrrrrrrrrrrrrrrrrrrrrksss.",
    "....kkrrrrrrrrrrrrrrrrrrrrkksss.", ".....kkrrrrrrrrrrrrrrrrrrkksss..", "......kkrrrrrrrrrrrrrrrrkkssss..",
    ".......kkrrrrrrrrrrrrrrkkssss...", "........skkrrrrrrrrrrkksssss....", ".........sskkkkkkkkkkssssss.....",
    "...........ssssssssssssss.......", ".............ssssssssss.........",
};

// Has the same outline and shadow as ErrorIcon: the disc spans rows and columns 2 to 29, and the
// shadow reaches row and column 31, so the icon looks lit from the top left. Each row must be
// exactly MessageIconSize characters long. The compiler rejects too many rows, but leaves missing
// ones as empty views and checks no row's length.
constexpr std::array<std::string_view, MessageIconSize> InformationIcon = {
    "................................", "................................", "...........kkkkkkkkkk...........",
    ".........kkwwwwwwwwwwkk.........", ".......kkwwwwwwwwwwwwwwkk.......", "......kkwwwwwwwwwwwwwwwwkk......",
    ".....kkwwwwwwwbbbbwwwwwwwkk.....", "....kkwwwwwwwwbbbbwwwwwwwwkk....", "....kwwwwwwwwwbbbbwwwwwwwwwks...",
    "...kwwwwwwwwwwbbbbwwwwwwwwwwks..", "...kwwwwwwwwwwwwwwwwwwwwwwwwks..", "..kwwwwwwwwwwwwwwwwwwwwwwwwwwks.",
    "..kwwwwwwwwwbbbbbbwwwwwwwwwwwks.", "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkss", "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkss",
    "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkss", "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkss", "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkss",
    "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkss", "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkss", "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkss",
    "...kwwwwwwwwwwbbbbwwwwwwwwwwksss", "...kwwwwwwwwwwbbbbwwwwwwwwwwksss", "....kwwwwwwwbbbbbbbbwwwwwwwksss.",
    "....kkwwwwwwwwwwwwwwwwwwwwkksss.", ".....kkwwwwwwwwwwwwwwwwwwkksss..", "......kkwwwwwwwwwwwwwwwwkkssss..",
    ".......kkwwwwwwwwwwwwwwkkssss...", "........skkwwwwwwwwwwkksssss....", ".........sskkkkkkkkkkssssss.....",
    "...........ssssssssssssss.......", ".............ssssssssss.........",
};

// Unlike ColorOfLetter, takes no control state: 'w' is plain white here, not the field colour.
// Only the shadow follows the system scheme. The caller must filter out '.', which would otherwise
// come back as Shadow.
TColor ColorOfIconLetter(char letter)
{
    switch (letter) {
    case 'k': return clBlack;
    case 'r': return clRed;
    case 'b': return clBlue;
    case 'w': return clWhite;
    // Covers 's' and also any letter not listed above, so a mistyped letter in a mask shows up as
    // a shadow pixel.
    default: return Shadow;
    }
}

}  // namespace

// Sets single pixels and skips '.', so the ground must be painted before the icon. With x = 10 and
// y = 20, the first outline pixel, at row 2 and column 11 of the mask, lands at (21, 22).
void DrawMessageIcon(TCanvas& canvas, int x, int y, MessageIcon icon)
{
    // Every value but Error gets the information icon, so a new MessageIcon needs its own case
    // here. Both masks have the same type, so the reference binds to the chosen one without a
    // copy.
    const auto& mask = icon == MessageIcon::Error ? ErrorIcon : InformationIcon;
    // Both bounds come from MessageIconSize, not from the row's own length, and string_view's []
    // does no bounds check: a short row would be read past its end.
    for (int row = 0; row < MessageIconSize; ++row)
        for (int column = 0; column < MessageIconSize; ++column)
            if (const char letter = mask[row][column]; letter != '.')
                canvas.SetPixel(x + column, y + row, ColorOfIconLetter(letter));
}

}  // namespace ClassicLook
