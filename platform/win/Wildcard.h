#pragma once
#include <string_view>

// Whether the whole of `name` matches `pattern`, where "*" stands for any run of characters (none
// included) and "?" for exactly one character (one UTF-8 sequence). ASCII letters match whatever their
// case; all other bytes must be equal.
bool MatchesWildcard(std::string_view name, std::string_view pattern);
