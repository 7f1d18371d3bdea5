/*
 * Builds the URI in one pass over the path's bytes, so a UTF-8 letter of two bytes becomes two
 * escapes.
 */
#include "platform/desktop/FileUri.h"

namespace {

bool IsUnreserved(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

std::string FileUri(const std::string& absolutePath)
{
    constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char c : absolutePath) {
        // Where char is signed, a byte above 0x7F would otherwise be negative and index outside
        // HexDigits.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte) || byte == '/') {
            uri += c;
        } else {
            uri += '%';
            uri += HexDigits[byte >> 4];
            uri += HexDigits[byte & 0x0F];
        }
    }
    return uri;
}
