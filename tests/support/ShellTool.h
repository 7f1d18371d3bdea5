#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

// Writes a program for a test to run or to find on PATH: a shell script with the body given.
inline void WriteShellTool(const std::filesystem::path& path, const std::string& body)
{
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
}
