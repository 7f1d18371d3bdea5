#pragma once
#include <string>

// An absolute path written as one word of a sway command, so that sway's background is that very path.
//
// sway splits a command at unquoted commas, semicolons and white space, replaces $names with its
// variables, and at last expands the background's path as a shell word (wordexp, which also runs command
// substitutions) after marking each double space itself. So every character that means something to
// either stands in single quotes on its own, where neither reads it and no two spaces meet; a single
// quote stands in double quotes, and "$" behind a backslash, which sway leaves for the shell to take off.
// The word starts with the path's "/", so sway never strips quotes from it.
std::string SwayPathWord(const std::string& absolutePath);
