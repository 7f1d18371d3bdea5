#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Exec key of a desktop entry, as the freedesktop desktop-entry format writes it: the command's words,
// each quoted, with the string escapes of the format over the whole value.

// The value that runs the program at `program`, with no arguments, whatever characters its path holds.
// GLib's launchers, those of most desktop sessions, look for the program under its path as written, with
// a percent sign still doubled, and find nothing; so a path with a percent sign is handed to the shell as
// an argument, where the doubled sign counts once, and the shell runs it without reading it.
std::string DesktopEntryExec(std::string_view program);

// The program that a value made by DesktopEntryExec runs; for another value its first word. Nothing when
// the value is not well formed or empty.
std::optional<std::string> DesktopEntryProgram(std::string_view value);

// The words of an Exec value, as a launcher splits them; nothing when the value is not well formed.
std::optional<std::vector<std::string>> SplitDesktopEntryExec(std::string_view value);
