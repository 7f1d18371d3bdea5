#include "platform/win/Wildcard.h"

#include "platform/base/AsciiCase.h"

namespace {

// The position just after the character that starts at `position`, its UTF-8 continuation bytes included.
std::size_t AfterCharacter(std::string_view text, std::size_t position)
{
    ++position;
    while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80)
        ++position;
    return position;
}

}  // namespace

bool MatchesWildcard(std::string_view name, std::string_view pattern)
{
    std::size_t at = 0;
    std::size_t next = 0;
    // Where to resume when what follows the latest "*" fails: that star then takes one character more.
    // Only the latest star needs retrying, so matching stays linear in practice and never explodes.
    std::size_t starNext = std::string_view::npos;
    std::size_t starAt = 0;
    while (at < name.size()) {
        if (next < pattern.size() && pattern[next] == '*') {
            starNext = ++next;
            starAt = at;
        } else if (next < pattern.size() && pattern[next] == '?') {
            at = AfterCharacter(name, at);
            ++next;
        } else if (next < pattern.size() && AsciiUpper(pattern[next]) == AsciiUpper(name[at])) {
            ++at;
            ++next;
        } else if (starNext != std::string_view::npos) {
            starAt = AfterCharacter(name, starAt);
            at = starAt;
            next = starNext;
        } else {
            return false;
        }
    }
    while (next < pattern.size() && pattern[next] == '*')
        ++next;
    return next == pattern.size();
}
