/*
 * Compares the start of a text with two fixed tables, small and capital letters, as whole UTF-8
 * byte sequences. A length of 0 doubles as "no match", which both public functions rely on.
 */
#include "calendar/generator/PolishLetters.h"

#include <array>
#include <span>

namespace {

constexpr std::array<std::string_view, 9> smallLetters = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż"};
constexpr std::array<std::string_view, 9> capitalLetters = {"Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};

std::size_t LengthOfLetterFrom(std::span<const std::string_view> letters, std::string_view text)
{
    for (const std::string_view letter : letters) {
        // An empty text, or one cut off inside a letter, matches nothing.
        if (text.starts_with(letter))
            return letter.size();
    }
    return 0;
}

}  // namespace

std::size_t PolishLetterLength(std::string_view text)
{
    if (const std::size_t length = LengthOfLetterFrom(smallLetters, text))
        return length;
    return LengthOfLetterFrom(capitalLetters, text);
}

bool StartsWithCapitalPolishLetter(std::string_view text) { return LengthOfLetterFrom(capitalLetters, text) != 0; }
