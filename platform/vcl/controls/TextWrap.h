#pragma once
#include <vector>

#include "platform/base/SysUtils.h"
#include "platform/vcl/graphics/Font.h"

// The lines of a text drawn in the font within the width: broken at spaces and at line breaks, and a word
// wider than the width broken between its characters where it must. Every line holds at least one
// character, so a width narrower than one character still ends.
std::vector<AnsiString> WrapText(const AnsiString& text, const TFont& font, int width);

// The text as it fits the width in the font: whole where it fits, otherwise with characters taken out of
// its middle and an ellipsis in their place, its start and its end (a file name's extension) kept.
AnsiString TruncateMiddle(const AnsiString& text, const TFont& font, int width);
