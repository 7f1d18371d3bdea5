#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Exec key of a desktop entry, as the freedesktop desktop-entry format writes it: the command's words,
// each quoted, with the string escapes of the format over the whole value.

// The value that runs the program at `program`, with no arguments, whatever characters its path holds.
std::string DesktopEntryExec(std::string_view program);

// The words of an Exec value, as a launcher splits them; nothing when the value is not well formed.
std::optional<std::vector<std::string>> SplitDesktopEntryExec(std::string_view value);
