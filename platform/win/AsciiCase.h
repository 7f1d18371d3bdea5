#pragma once

// Letter case is folded for ASCII letters only; every other byte of a UTF-8 name stays as it is. Folding to
// upper case orders "_" after the letters, as the original platform's file system does.
constexpr unsigned char AsciiUpper(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}
