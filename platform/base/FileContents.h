#pragma once
#include <string>

// The whole text of the file; empty where it is missing or cannot be read, which its readers take as a file
// that says nothing yet.
std::string ReadFileContents(const std::string& fileName);
