/*
 * Streams the file into memory in one pass; a failed open inserts nothing.
 */
#include "platform/base/FileContents.h"

#include <fstream>
#include <sstream>

std::string ReadFileContents(const std::string& fileName)
{
    std::ostringstream text;
    text << std::ifstream(fileName).rdbuf();
    return text.str();
}
