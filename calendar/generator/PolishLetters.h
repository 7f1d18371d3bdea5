#pragma once
#include <cstddef>
#include <string_view>

// The letters of the Polish alphabet beyond ASCII (ą ć ę ł ń ó ś ź ż and their capitals), in UTF-8.

// The byte length of the Polish letter that text begins with; 0 when it begins with anything else.
std::size_t PolishLetterLength(std::string_view text);

// Whether text begins with one of Ą Ć Ę Ł Ń Ó Ś Ź Ż.
bool StartsWithCapitalPolishLetter(std::string_view text);
