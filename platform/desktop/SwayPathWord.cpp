#include "platform/desktop/SwayPathWord.h"

namespace {

// Letters of UTF-8 are bytes from 0x80 up, which neither sway nor the shell reads as anything.
bool StandsAsItIs(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '/' || byte == '.' || byte == '_' || byte == '-' || byte == '+' || byte == '%' || byte >= 0x80;
}

}  // namespace

std::optional<std::string> SwayPathWord(const std::string& absolutePath)
{
    std::string word;
    for (const char c : absolutePath) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return std::nullopt;
        if (StandsAsItIs(byte))
            word += c;
        else if (c == '\'')
            word += "\"'\"";
        else if (c == '$')
            word += "\\$";
        else if (c == '\\')
            word += "\\\\''";
        else
            word += {'\'', c, '\''};
    }
    return word;
}
