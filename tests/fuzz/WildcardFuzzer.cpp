// The folder search's pattern matching, on any name and pattern (the input split at its first zero byte).
#include <cstdlib>
#include <string_view>

#include "platform/win/Wildcard.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view name = input.substr(0, split);
    const std::string_view pattern = split == std::string_view::npos ? "*" : input.substr(split + 1);
    const bool matches = MatchesWildcard(name, pattern);
    // Two facts that hold for every name: "*" matches it, and it matches itself when it holds no wildcard.
    if (!MatchesWildcard(name, "*"))
        std::abort();
    if (pattern == name && name.find_first_of("*?") == std::string_view::npos && !matches)
        std::abort();
    return 0;
}
