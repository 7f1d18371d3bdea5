#pragma once
#include <optional>
#include <string>

// An absolute path written as one word of a sway command, so that sway's background is that very path.
//
// sway splits a command at unquoted commas, semicolons and white space, where a backslash escapes the next
// character even between quotes; it replaces $names with its variables unless one backslash stands
// before them; and at last it expands the background's path as a shell word (wordexp, which also runs
// command substitutions), after marking each double space itself. So every character that means
// something to either stands in single quotes on its own, where neither reads it and no two spaces meet;
// a single quote stands in double quotes; "$" behind a backslash, which sway leaves for the shell to take
// off; and a backslash behind another one, then an empty pair of quotes, so that a "$" after it does not
// look escaped twice to sway. The word starts with the path's "/", so sway never strips quotes from it.
// sway reads a command as one line, so a path with a control character cannot be written at all: none.
std::optional<std::string> SwayPathWord(const std::string& absolutePath);
