#pragma once
#include <string>

// Writes one line of the program's log to standard error, "pulvane: " and the text. Desktop sessions keep
// a program's standard error in their journal, so the line is what a user finds when asking what happened.
void LogLine(const std::string& text);
