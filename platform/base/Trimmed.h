#pragma once
#include <string_view>

// The text without the blanks at its two ends: spaces, tabs and carriage returns, unless others are named.
constexpr std::string_view Trimmed(std::string_view text, std::string_view blanks = " \t\r")
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
